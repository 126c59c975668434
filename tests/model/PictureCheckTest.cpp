// A chosen picture checked before it is decoded: the size its header
// states, and what is refused (no picture, no plain file, too many pixels).
#include "model/FileLimits.h"
#include "model/PictureCheck.h"
#include "model/PictureHeader.h"

#include "model/DiaryFixture.h"
#include "support/NonFiles.h"
#include "support/PictureHeaders.h"

#include <chrono>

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
    for (const auto& picture : made)
        EXPECT_EQ(HeaderSize(MakePicture(picture.name, 37, 21, picture.type)), "37x21") << picture.name;

    // Segments before the frame header (an Exif block, fill bytes) are
    // stepped over by their lengths.
    const std::string jpeg = work.Read("a.jpg");
    const std::string exif = "\xFF\xE1" + std::string("\x40\x02", 2) + std::string(0x4000, 'x') + "\xFF";
    work.Write("exif.jpg", jpeg.substr(0, 2) + exif + jpeg.substr(2));
    EXPECT_EQ(HeaderSize(Abs("exif.jpg")), "37x21");

    // wx writes no GIF of its own pictures: a header by hand.
    work.Write("a.gif", std::string("GIF89a\x25\x00\x15\x00\x80\x00\x00", 13));
    EXPECT_EQ(HeaderSize(Abs("a.gif")), "37x21");

    work.Write("large.png", PngClaiming(20000, 20000));
    EXPECT_EQ(HeaderSize(Abs("large.png")), "20000x20000");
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
                 {1, 0x7FFFFFFF, Verdict::TooManyPixels}};
    for (const auto& c : cases) {
        work.Write("claim.png", PngClaiming(c.width, c.height));
        EXPECT_EQ(PictureCheck::Of(Abs("claim.png")), c.verdict) << c.width << "x" << c.height;
    }
}

}  // namespace
