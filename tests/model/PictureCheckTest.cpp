// A chosen picture checked before it is decoded: the size its header
// states, and what is refused (no picture, no plain file, too many pixels).
#include "model/FileLimits.h"
#include "model/PictureCheck.h"
#include "model/PictureHeader.h"

#include "model/GifDecoder.h"
#include "model/JpegDecoder.h"

#include "model/DiaryFixture.h"
#include "support/HostilePictures.h"
#include "support/NonFiles.h"
#include "support/PictureHeaders.h"

#include <wx/mstream.h>
#include <wx/palette.h>

#include <chrono>
#include <filesystem>
#include <tuple>
#include <vector>

namespace {

using Verdict = PictureCheck::Verdict;

class PictureCheckTest : public DiaryTest {
protected:
    void TearDown() override { FileLimits::SetForTesting(0, 0); }

    std::string HeaderSize(const wxString& path) const
    {
        PictureHeader::Size size;
        if (!PictureHeader::Read(path, size))
            return "none";
        return std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    static std::string ImageSize(const wxImage& image)
    {
        return image.IsOk() ? std::to_string(image.GetWidth()) + "x" + std::to_string(image.GetHeight()) : "none";
    }
};

TEST_F(PictureCheckTest, ReadsTheSizeOfEachTypeFromItsHeader)
{
    const struct {
        const char* name;
        wxBitmapType type;
    } made[] = {{"a.png", wxBITMAP_TYPE_PNG},
                {"a.jpg", wxBITMAP_TYPE_JPEG},
                {"a.bmp", wxBITMAP_TYPE_BMP},
                {"a.pcx", wxBITMAP_TYPE_PCX},
                {"a.pnm", wxBITMAP_TYPE_PNM},
                {"a.xpm", wxBITMAP_TYPE_XPM},
                {"a.tga", wxBITMAP_TYPE_TGA},
                // Told by the content: a PNG by a JPEG's name.
                {"png-named.jpg", wxBITMAP_TYPE_PNG}};
    for (const auto& picture : made) {
        const wxString path = MakePicture(picture.name, 37, 21, picture.type);
        EXPECT_EQ(HeaderSize(path), "37x21") << picture.name;
        // The type its decoder finds in it is the type its header names.
        EXPECT_EQ(PictureCheck::Readable(path), Verdict::Fine) << picture.name;
    }

    // Segments before the frame header (an Exif block, fill bytes) are
    // stepped over by their lengths.
    const std::string jpeg = work.Read("a.jpg");
    const std::string exif = "\xFF\xE1" + std::string("\x40\x02", 2) + std::string(0x4000, 'x') + "\xFF";
    work.Write("exif.jpg", jpeg.substr(0, 2) + exif + jpeg.substr(2));
    EXPECT_EQ(HeaderSize(Abs("exif.jpg")), "37x21");

    const std::string bmp = work.Read("a.bmp");
    const struct {
        const char* name;
        std::string bytes;
        const char* size;
    } written[] = {
        // wx writes no GIF of its own pictures: one by hand, its size the
        // size of its frame whatever its screen.
        {"a.gif", GifClaiming(37, 21, 37, 21), "37x21"},
        {"frame-beyond-screen.gif", GifClaiming(1, 1, 20000, 20000), "20000x20000"},
        // A progressive JPEG, as the web and some phones give them.
        {"progressive.jpg", jpeg.substr(0, jpeg.find("\xFF\xC0")) + "\xFF\xC2" + jpeg.substr(jpeg.find("\xFF\xC0") + 2),
         "37x21"},
        // A BMP whose rows run top-down states a negative height.
        {"top-down.bmp", bmp.substr(0, 22) + PictureBytes::LittleEndian32(0u - 21u) + bmp.substr(26), "37x21"},
        {"large.png", PngClaiming(20000, 20000), "20000x20000"},
        // Frames carrying their own colour tables, stepped over whole.
        {"own-colours.gif", GifClaiming(1, 1, 10000, 10000, 2, true), "10000x10000"},
        // A Huffman table before the frame header is no frame header.
        {"table-first.jpg", JpegClaimingAfterItsTable(20000, 20000), "20000x20000"},
    };
    for (const auto& file : written) {
        work.Write(file.name, file.bytes);
        EXPECT_EQ(HeaderSize(Abs(file.name)), file.size) << file.name;
    }
}

TEST_F(PictureCheckTest, RefusesWhatCannotBeReadAsAPicture)
{
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {{"text.png", "not a picture at all\n"},
                 {"empty.jpg", ""},
                 {"cut.png", PngClaiming(40, 30).substr(0, 20)},
                 {"no-frame.jpg", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6)},
                 {"fill.jpg", "\xFF\xD8" + std::string(1 << 20, '\xFF')},
                 {"no-width.png", PngClaiming(0, 30)}};
    for (const auto& file : files) {
        work.Write(file.name, file.bytes);
        EXPECT_EQ(PictureCheck::Of(Abs(file.name)), Verdict::NotAPicture) << file.name;
    }
    EXPECT_EQ(PictureCheck::Of(Abs("missing.png")), Verdict::NotAPicture);

    // Where a picture stood, something that is no plain file: refused at
    // once, a pipe never waited on.
    for (const NonFile& nonFile : NonFiles()) {
        const std::string name = std::string(nonFile.name) + ".png";
        if (!nonFile.make(work.Path(name), work.Path(name + ".aside")))
            continue;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(PictureCheck::Of(Abs(name)), Verdict::NotAPicture) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << name;
    }

    // A picture grown past the size any file is read with.
    MakePicture("grown.png", 64, 64);
    FileLimits::SetForTesting(64, 64);
    EXPECT_EQ(PictureCheck::Of(Abs("grown.png")), Verdict::NotAPicture);
}

TEST_F(PictureCheckTest, TakesCameraPhotosAndRefusesFarLargerPictures)
{
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        Verdict verdict;
    } cases[] = {{8192, 6144, Verdict::Fine},            // a 50-megapixel camera
                 {12032, 9024, Verdict::Fine},           // a 108-megapixel phone
                 {11648, 8736, Verdict::Fine},           // a 100-megapixel medium format
                 {20000, 20000, Verdict::TooManyPixels},
                 {65535, 65535, Verdict::TooManyPixels},
                 {65536, 65536, Verdict::TooManyPixels},  // 2 to the 32nd: none in 32 bits
                 {1, 0x7FFFFFFF, Verdict::TooManyPixels}};
    for (const auto& c : cases) {
        work.Write("claim.png", PngClaiming(c.width, c.height));
        EXPECT_EQ(PictureCheck::Of(Abs("claim.png")), c.verdict) << c.width << "x" << c.height;
    }
}

// A picture of runs is read a byte at a time, runs that make no pixel as
// slowly as any: its bytes are counted as its cost, and a file of more
// than its share is refused before it is read, whatever pixels it claims.
TEST_F(PictureCheckTest, CountsTheBytesOfAPictureOfRunsAsItsReaderTakesThem)
{
    using namespace PictureBytes;
    using namespace std::string_literals;
    const auto bmp = [](std::uint32_t coding, const std::string& pixels) {
        const std::string info = LittleEndian32(40) + LittleEndian32(1) + LittleEndian32(1) + LittleEndian16(1) +
                                 LittleEndian16(8) + LittleEndian32(coding) + LittleEndian32(static_cast<std::uint32_t>(pixels.size())) +
                                 LittleEndian32(0) + LittleEndian32(0) + LittleEndian32(2) + LittleEndian32(0);
        return "BM"s + LittleEndian32(static_cast<std::uint32_t>(62 + pixels.size())) + LittleEndian32(0) +
               LittleEndian32(62) + info + "\0\0\0\0\xFF\xFF\xFF\0"s + pixels;
    };
    std::string pcx(128, '\0');
    pcx[0] = 10, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8, pcx[65] = 3, pcx[66] = 2;
    const struct {
        const char* name;
        std::string bytes;
        Verdict grown;  // once past its share
    } cases[] = {
        {"runs.bmp", bmp(1, "\x01\x01\x00\x01"s), Verdict::TooCostly},
        {"runs.pcx", pcx + "\xC1\x01\xC1\x01\xC1\x01"s, Verdict::TooCostly},
        {"rows.bmp", bmp(0, "\x01\0\0\0"s), Verdict::Fine},
    };
    for (const auto& c : cases) {
        work.Write(c.name, c.bytes);
        wxImage image;
        EXPECT_EQ(PictureCheck::Decode(Abs(c.name), image), Verdict::Fine) << c.name;
        // Grown past the share with bytes that take no room on the disk.
        std::filesystem::resize_file(work.Path(c.name), PictureCheck::MostPixels / PictureCheck::RunLengthByteCost);
        EXPECT_EQ(PictureCheck::Of(Abs(c.name)), c.grown) << c.name;
    }
}

// A picture is judged as its decoder reads it: every frame of a GIF, each
// also a cost of its own, only as the type its header names, and, where it
// would be stored byte for byte, decoded to see that it is a picture at all.
TEST_F(PictureCheckTest, JudgesAPictureAsItsDecoderReadsIt)
{
    MakePicture("whole.png", 100, 80);
    const std::string whole = work.Read("whole.png");
    const struct {
        const char* name;
        std::string bytes;
        Verdict header;  // told without a decode
        Verdict decoded;
    } cases[] = {
        {"frame-beyond-screen.gif", GifClaiming(1, 1, 20000, 20000), Verdict::TooManyPixels, Verdict::TooManyPixels},
        {"many-frames.gif", GifClaiming(100, 100, 10000, 7000, 2), Verdict::TooManyPixels, Verdict::TooManyPixels},
        {"own-colours.gif", GifClaiming(1, 1, 10000, 10000, 2, true), Verdict::TooManyPixels, Verdict::TooManyPixels},
        {"table-first.jpg", JpegClaimingAfterItsTable(20000, 20000), Verdict::TooManyPixels, Verdict::TooManyPixels},
        // A frame of a coding no decoder of ours reads, told from its marker.
        {"arithmetic.jpg", HostilePictures::Jpeg(64, 48, HostilePictures::ArithmeticCmyk()), Verdict::NotAPicture,
         Verdict::NotAPicture},
        // Seconds and hundreds of megabytes to decode, a pixel a frame.
        {"endless-frames.gif", GifClaiming(1, 1, 1, 1, 200000), Verdict::TooManyFrames, Verdict::TooManyFrames},
        // Animations as they come: hundreds of frames, thousands of small ones.
        {"animation.gif", GifClaiming(320, 240, 320, 240, 300), Verdict::Fine, Verdict::Fine},
        {"small-frames.gif", GifClaiming(32, 32, 32, 32, 3000), Verdict::Fine, Verdict::Fine},
        {"icon.png", IconHolding(PngClaiming(20000, 20000), 1), Verdict::NotAPicture, Verdict::NotAPicture},
        {"cursor.png", IconHolding(PngClaiming(20000, 20000), 2), Verdict::NotAPicture, Verdict::NotAPicture},
        {"header-only.png", PngClaiming(100, 80), Verdict::Fine, Verdict::NotAPicture},
        {"cut.png", whole.substr(0, whole.size() / 2), Verdict::Fine, Verdict::NotAPicture},
        {"grey.png", PngPicture(100, 80), Verdict::Fine, Verdict::Fine},
    };
    for (const auto& c : cases) {
        work.Write(c.name, c.bytes);
        EXPECT_EQ(PictureCheck::Of(Abs(c.name)), c.header) << c.name;
        const auto start = std::chrono::steady_clock::now();
        wxImage image;
        EXPECT_EQ(PictureCheck::Decode(Abs(c.name), image), c.decoded) << c.name;
        // One refused by its header is refused at once, with no decode; a
        // fine one takes its decode's time, longer in a sanitizer build.
        if (c.header != Verdict::Fine) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.name;
        }
    }
}

// Whether a picture decodes is told of a JPEG without making its pixels
// whole: the answer is the whole decode's, for every size and for cut files.
TEST_F(PictureCheckTest, TellsWhetherAJpegDecodesAsAWholeDecodeWould)
{
    const std::pair<int, int> sides[] = {{1, 1}, {7, 9}, {8, 8}, {9, 17}, {3, 100}, {100, 3}, {1, 1000}, {640, 480}};
    for (const auto& [width, height] : sides) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + ".jpg";
        MakePicture(name, width, height, wxBITMAP_TYPE_JPEG);
        EXPECT_EQ(PictureCheck::Readable(Abs(name)), Verdict::Fine) << name;
    }
    const std::string whole = work.Read("640x480.jpg");
    for (const size_t kept : {whole.size() / 8, whole.size() / 2, whole.size() - 2}) {
        const std::string name = "cut-" + std::to_string(kept) + ".jpg";
        work.Write(name, whole.substr(0, kept));
        wxImage image;
        EXPECT_EQ(PictureCheck::Readable(Abs(name)), PictureCheck::Decode(Abs(name), image)) << name;
    }
}

// A picture written to cost its decoder far more than its pixels say is
// refused as soon as the decoder learns so, or decoded within its bound:
// a GIF as its first frame alone, whatever a walk over its blocks found.
TEST_F(PictureCheckTest, BoundsTheWorkOfAPictureWhereItIsRead)
{
    using namespace HostilePictures;
    const struct {
        const char* name;
        std::string bytes;
        Verdict verdict;
        const char* size;  // of the picture decoded
    } cases[] = {
        // Frames inside the frame's timing extension, or inside the frame's
        // own data after its last pixel, are read as its data.
        {"frames-in-timing.gif", Gif(GifTiming(-1, FramesAsSubBlocks(17 * 40)) + GifFrame(5, 3)), Verdict::Fine, "5x3"},
        {"frames-in-data.gif", Gif(GifFrame(5, 3, FramesAsSubBlocks(17 * 40) + FramesAsSubBlocks(17, 100))),
         Verdict::Fine, "5x3"},
        {"comment-first.gif", Gif(GifComment(1 << 20) + GifFrame(5, 3)), Verdict::Fine, "5x3"},
        {"comment-after.gif", Gif(GifFrame(5, 3) + GifComment(1 << 20)), Verdict::Fine, "5x3"},
        {"few-extensions.gif", Gif(EmptyExtensions(100) + GifFrame(5, 3)), Verdict::Fine, "5x3"},
        // As many scans as a small picture may have.
        {"many-scans.jpg", Jpeg(64, 48, true, 400), Verdict::Fine, "64x48"},
        // Types read a character at a time, within their share.
        {"small.xpm", Xpm(300, 200), Verdict::Fine, "300x200"},
        {"small.pgm", TextPnm('2', 300, 200), Verdict::Fine, "300x200"},
    };
    std::vector<std::tuple<std::string, std::string, Verdict, std::string>> rows;
    for (const auto& c : cases)
        rows.emplace_back(c.name, c.bytes, c.verdict, c.size);
    for (const Refused& refused : RefusedPictures())
        rows.emplace_back(refused.what, refused.bytes, refused.verdict, "none");
    for (const auto& [name, bytes, verdict, size] : rows) {
        work.Write(name, bytes);
        wxImage image;
        EXPECT_EQ(PictureCheck::Decode(Abs(name), image), verdict) << name;
        EXPECT_EQ(ImageSize(image), size) << name;
        // A comment costs its reading alone: nothing of it is kept.
        EXPECT_FALSE(image.HasOption(wxIMAGE_OPTION_GIF_COMMENT)) << name;
        EXPECT_EQ(PictureCheck::Readable(Abs(name)), verdict) << name;
    }
    // The first frame's pixels, in the screen's colours.
    wxImage image;
    ASSERT_EQ(PictureCheck::Decode(Abs("frames-in-data.gif"), image), Verdict::Fine);
    EXPECT_EQ(image.GetRed(0, 0), 0);
    EXPECT_EQ(image.GetRed(1, 0), 255);
    EXPECT_EQ(image.GetBlue(3, 0), 255);
    EXPECT_EQ(image.GetBlue(2, 1), 255);

    // The limits of the largest picture take an ordinary progressive one
    // of its size: its coefficients kept beside its pixels (its colours
    // halved each way), and its ten scans, the luma refined twice.
    const JpegDecoder::Limits largest = JpegDecoder::Largest();
    EXPECT_EQ(largest.pixels, PictureCheck::MostPixels);
    EXPECT_GE(largest.bytes, PictureCheck::MostPixels * 3 + PictureCheck::MostPixels * 3 / 2 * 2);
    EXPECT_GE(largest.scans, 12u);
}

// A PNM is read by its header's numbers wherever they stand, and a
// sample above or a maximum of nothing is refused, never divided by.
TEST_F(PictureCheckTest, ReadsAPortableAnymapAsItsHeaderStates)
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string bytes;
        Verdict verdict;
        const char* size;
        int red;  // of the first pixel, or -1
    } cases[] = {
        {"one-line.ppm", "P3 2 1 255 255 0 0 0 0 255\n", Verdict::Fine, "2x1", 255},
        {"comments.pgm", "P2\n# made\n2 # wide\n1\n# most\n15\n15 0\n", Verdict::Fine, "2x1", 255},
        {"binary.ppm", "P6\n2 1\n255\n\x80\x01\x02\x03\x04\x05"s, Verdict::Fine, "2x1", 128},
        {"scaled.pgm", "P5\n2 1\n127\n\x7f\x00"s, Verdict::Fine, "2x1", 255},
        {"wide-samples.pgm", "P5\n2 1\n65535\n\xff\xff\x00\x00"s, Verdict::Fine, "2x1", 255},
        {"no-maximum.ppm", "P3\n1 1\n0\n0 0 0\n", Verdict::NotAPicture, "none", -1},
        {"sample-above.ppm", "P3\n1 1\n9\n10 0 0\n", Verdict::NotAPicture, "none", -1},
        {"sample-above-binary.pgm", "P5\n2 1\n127\n\x7f\x80"s, Verdict::NotAPicture, "none", -1},
        {"wide-sample-above-binary.ppm", "P6\n1 1\n1000\n\x03\xe8\x03\xe9\x00\x00"s, Verdict::NotAPicture, "none", -1},
        {"short.ppm", "P6\n2 2\n255\n\x01\x02\x03"s, Verdict::NotAPicture, "none", -1},
        {"short-text.ppm", "P3\n2 1\n255\n1 2 3\n", Verdict::NotAPicture, "none", -1},
        {"no-maximum-binary.pgm", "P5\n1 1\n0\n\x00"s, Verdict::NotAPicture, "none", -1},
    };
    for (const auto& c : cases) {
        work.Write(c.name, c.bytes);
        wxImage image;
        EXPECT_EQ(PictureCheck::Decode(Abs(c.name), image), c.verdict) << c.name;
        EXPECT_EQ(ImageSize(image), c.size) << c.name;
        if (c.red >= 0 && image.IsOk()) {
            EXPECT_EQ(image.GetRed(0, 0), c.red) << c.name;
        }
    }
}

HostilePictures::JpegCoding Grey()
{
    HostilePictures::JpegCoding coding;
    coding.grey = true;
    return coding;
}

// Ordinary pictures come out as wx's own readers made them: an animation
// as its first frame with its colours and its transparent colour masked,
// an interlaced one, progressive, CMYK and grey JPEGs.
TEST_F(PictureCheckTest, DecodesOrdinaryPicturesAsWxDid)
{
    using namespace HostilePictures;
    const struct {
        const char* name;
        std::string bytes;
        wxBitmapType type;
    } cases[] = {
        {"animation.gif",
         Gif(GifComment(100) + GifTiming(2) + GifFrame(30, 20) + GifTiming(-1) + GifFrame(10, 10) + GifFrame(40, 40)),
         wxBITMAP_TYPE_GIF},
        {"still.gif", Gif(GifFrame(17, 9)), wxBITMAP_TYPE_GIF},
        {"interlaced.gif", Gif(GifTiming(0) + GifFrame(13, 21, "", true)), wxBITMAP_TYPE_GIF},
        {"progressive.jpg", Jpeg(120, 90, true), wxBITMAP_TYPE_JPEG},
        {"baseline.jpg", Jpeg(33, 17, false), wxBITMAP_TYPE_JPEG},
        {"cmyk.jpg", Jpeg(40, 30, false, 0, true), wxBITMAP_TYPE_JPEG},
        {"grey.jpg", Jpeg(40, 30, Grey()), wxBITMAP_TYPE_JPEG},
        {"full-chroma-progressive.jpg", Jpeg(70, 50, FullChromaProgressive()), wxBITMAP_TYPE_JPEG},
        {"dc-refined-last.jpg", Jpeg(70, 50, DcRefinementReplay(0)), wxBITMAP_TYPE_JPEG},
    };
    for (const auto& c : cases) {
        work.Write(c.name, c.bytes);
        wxImage image;
        ASSERT_EQ(PictureCheck::Decode(Abs(c.name), image), Verdict::Fine) << c.name;
        wxImage before;
        wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(before.LoadFile(in, c.type)) << c.name;
        ASSERT_EQ(image.GetSize(), before.GetSize()) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.GetData()), image.GetWidth() * image.GetHeight() * 3),
                  std::string(reinterpret_cast<const char*>(before.GetData()), before.GetWidth() * before.GetHeight() * 3))
            << c.name;
        EXPECT_EQ(image.HasMask(), before.HasMask()) << c.name;
        if (before.HasMask()) {
            EXPECT_EQ(image.GetMaskRed(), before.GetMaskRed()) << c.name;
            EXPECT_EQ(image.GetMaskBlue(), before.GetMaskBlue()) << c.name;
        }
        EXPECT_EQ(image.HasPalette(), before.HasPalette()) << c.name;
        if (before.HasPalette()) {
            EXPECT_EQ(image.GetPalette().GetColoursCount(), before.GetPalette().GetColoursCount()) << c.name;
        }
    }
}

}  // namespace
