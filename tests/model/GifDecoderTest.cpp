// The GIF decoder's work, counted in the bytes it takes from its stream:
// its first frame's data no longer than the frame's pixels can need, the
// frames after it never read, a frame too large refused before its data.
#include "model/GifDecoder.h"
#include "model/GifFrameData.h"
#include "model/PictureCheck.h"
#include "model/PictureHeader.h"

#include "model/DiaryFixture.h"
#include "support/HostilePictures.h"
#include "support/PictureHeaders.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstring>

namespace {

using Verdict = PictureCheck::Verdict;
using namespace HostilePictures;

// A picture's bytes as a stream that counts what is taken from it.
class CountingStream : public wxInputStream {
public:
    explicit CountingStream(const std::string& bytes) : bytes_(bytes) {}
    size_t taken = 0;

protected:
    size_t OnSysRead(void* out, size_t size) override
    {
        const size_t count = std::min(size, bytes_.size() - taken);
        std::memcpy(out, bytes_.data() + taken, count);
        taken += count;
        if (count == 0)
            m_lasterror = wxSTREAM_EOF;
        return count;
    }

private:
    const std::string& bytes_;
};

struct Decoded {
    Verdict verdict = Verdict::NotAPicture;
    size_t taken = 0;  // bytes the decoder took from the stream
    std::string size;  // of the picture made, or "none"
};

Decoded Decode(const std::string& bytes)
{
    CountingStream in(bytes);
    wxImage image;
    Decoded decoded;
    decoded.verdict = GifDecoder::Decode(in, image);
    decoded.taken = in.taken;
    decoded.size = image.IsOk() ? std::to_string(image.GetWidth()) + "x" + std::to_string(image.GetHeight()) : "none";
    return decoded;
}

// What the decoder may take beyond the bytes it needs: the buffer it reads
// its stream by.
constexpr size_t ReadAhead = 1 << 16;

// The bytes of a GIF up to the end of its first frame.
size_t FirstFrameEnd(const std::string& gif)
{
    return gif.size() - 1;  // all but the trailer, for a GIF of one frame
}

class GifDecoderTest : public DiaryTest {
protected:
    // The early answer, from the header walk alone.
    Verdict Early(const std::string& name, const std::string& bytes)
    {
        work.Write(name, bytes);
        return PictureCheck::Of(Abs(name));
    }
};

// A frame's data padded with clear codes, of 2-bit codes or the least code
// size, or with data after its last pixel, is refused as soon as it is
// longer than its pixels can need: the decoder takes no more of a larger
// flood than of a smaller one, and the walk over its blocks, by the same
// bound, tells so before it is decoded.
TEST_F(GifDecoderTest, RefusesAFrameDataPaddedBeyondWhatItsPixelsNeed)
{
    const struct {
        const char* what;
        std::string small, large;
    } floods[] = {
        {"clear codes", Gif(GifClearFlood(256 << 10)), Gif(GifClearFlood(4 << 20))},
        {"2-bit clear codes", Gif(GifClearFlood(256 << 10, 1)), Gif(GifClearFlood(4 << 20, 1))},
        {"padding after the pixel", Gif(GifFrame(1, 1, GifPadding(256 << 10))), Gif(GifFrame(1, 1, GifPadding(4 << 20)))},
    };
    for (const auto& flood : floods) {
        const Decoded small = Decode(flood.small), large = Decode(flood.large);
        EXPECT_EQ(small.verdict, Verdict::TooCostly) << flood.what;
        EXPECT_EQ(large.verdict, Verdict::TooCostly) << flood.what;
        EXPECT_EQ(small.size, "none") << flood.what;
        EXPECT_EQ(large.taken, small.taken) << flood.what;
        // The data a pixel may have and the bytes allowed after it, read a
        // buffer at a time.
        EXPECT_LE(large.taken, 2 * ReadAhead) << flood.what;
        EXPECT_EQ(Early("flood.gif", flood.large), Verdict::TooCostly) << flood.what;
        EXPECT_EQ(Early("small-flood.gif", flood.small), Verdict::TooCostly) << flood.what;
    }
}

// GIFs as their writers make them are never refused by the bound: a clear
// code before every pixel, written by wx, interlaced, an animation, data
// after the last pixel as some writers leave it.
TEST_F(GifDecoderTest, DecodesTheDataOfEveryHonestWriter)
{
    // Noise of 256 colours, which LZW hardly compresses.
    unsigned char red[256], green[256], blue[256];
    for (int i = 0; i < 256; ++i) {
        red[i] = static_cast<unsigned char>((i & 7) << 5);
        green[i] = static_cast<unsigned char>(((i >> 3) & 7) << 5);
        blue[i] = static_cast<unsigned char>((i >> 6) << 6);
    }
    wxImage noise(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const unsigned i = (static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u) >> 24;
            noise.SetRGB(x, y, red[i], green[i], blue[i]);
        }
    noise.SetPalette(wxPalette(256, red, green, blue));
    PictureCheck::EnsureDecoders();
    wxMemoryOutputStream written;
    ASSERT_TRUE(noise.SaveFile(written, wxBITMAP_TYPE_GIF));
    std::string byWx(written.GetLength(), '\0');
    written.CopyTo(byWx.data(), byWx.size());

    const struct {
        const char* what;
        std::string bytes;
        const char* size;
    } cases[] = {
        {"a clear code before every pixel", Gif(GifFrame(300, 200, "", false, 1)), "300x200"},
        {"a clear code before every pixel of one", Gif(GifFrame(1, 1, "", false, 1)), "1x1"},
        {"written by wx", byWx, "640x480"},
        {"interlaced", Gif(GifTiming(1) + GifFrame(99, 77, "", true)), "99x77"},
        {"an animation", Gif(GifTiming(2) + GifFrame(30, 20) + GifFrame(600, 400) + GifFrame(40, 40)), "30x20"},
        {"a few bytes after the last pixel", Gif(GifFrame(5, 3, GifPadding(4000))), "5x3"},
    };
    for (const auto& c : cases) {
        const Decoded decoded = Decode(c.bytes);
        EXPECT_EQ(decoded.verdict, Verdict::Fine) << c.what;
        EXPECT_EQ(decoded.size, c.size) << c.what;
        EXPECT_EQ(Early("honest.gif", c.bytes), Verdict::Fine) << c.what;
    }
    // wx's writer, read back by the decoder, gives the colours wx wrote.
    CountingStream in(byWx);
    wxImage image;
    ASSERT_EQ(GifDecoder::Decode(in, image), Verdict::Fine);
    wxMemoryInputStream again(byWx.data(), byWx.size());
    wxImage before;
    ASSERT_TRUE(before.LoadFile(again, wxBITMAP_TYPE_GIF));
    EXPECT_EQ(0, std::memcmp(image.GetData(), before.GetData(), 640 * 480 * 3));
}

// The clear codes a frame may have: one a pixel for a small one, every
// other pixel up to 13 million, every 48th at the most pixels, never more
// than their work and the pixels' within one and a half times the largest
// picture's decode; its bytes as many as such codes of 12 bits take.
TEST(GifFrameDataTest, AllowsTheClearsOfAnHonestWriterWithinTheLargestPicturesWork)
{
    constexpr std::uint64_t most = PictureCheck::MostPixels;
    EXPECT_GE(GifFrameData::MostClears(1), 2u);
    EXPECT_GE(GifFrameData::MostClears(1000000), 1000000u);
    EXPECT_GE(GifFrameData::MostClears(13000000), 6500000u);
    EXPECT_GE(GifFrameData::MostClears(most), most / 48);
    for (const std::uint64_t pixels : {std::uint64_t{1}, std::uint64_t{1} << 20, std::uint64_t{13000000}, most / 2, most}) {
        EXPECT_LE(pixels + GifFrameData::MostClears(pixels) * GifFrameData::ClearCost, most + most / 2) << pixels;
        EXPECT_GE(GifFrameData::MostBytes(pixels), (pixels + GifFrameData::MostClears(pixels)) * 3 / 2) << pixels;
        EXPECT_LE(GifFrameData::MostBytes(pixels), 2 * (pixels + GifFrameData::MostClears(pixels)) + (1u << 17)) << pixels;
    }
}

// The frames, comments and extensions after the first frame are never
// read: the decoder takes no more of the stream than the first frame's end
// and its buffer, however much follows.
TEST_F(GifDecoderTest, ReadsNothingAfterTheFirstFrame)
{
    const std::string first = Gif(GifTiming(0) + GifFrame(40, 30));
    const std::string following[] = {
        GifFrame(1000, 1000),
        GifComment(2 << 20),
        GifTiming(1, GifPadding(2 << 20)),
    };
    for (const std::string& after : following) {
        const std::string gif = first.substr(0, FirstFrameEnd(first)) + after + ";";
        const Decoded decoded = Decode(gif);
        EXPECT_EQ(decoded.verdict, Verdict::Fine);
        EXPECT_EQ(decoded.size, "40x30");
        EXPECT_LE(decoded.taken, FirstFrameEnd(first) + ReadAhead);
    }
}

// A byte that begins no block ends the reading the same way in the decoder
// and in the walk over the blocks: before the first frame the GIF is no
// picture, after it the picture is its first frame.
TEST_F(GifDecoderTest, EndsAtAStrayByteAsTheWalkDoes)
{
    const std::string stray(4096, '\x07');
    const struct {
        const char* what;
        std::string bytes;
        Verdict verdict;
        const char* size;
    } cases[] = {
        {"stray bytes before the frame", Gif(stray + GifFrame(5, 3)), Verdict::NotAPicture, "none"},
        {"stray bytes after an extension", Gif(GifTiming(0) + stray + GifFrame(5, 3)), Verdict::NotAPicture, "none"},
        {"stray bytes after the frame", Gif(GifFrame(5, 3) + stray + GifFrame(7, 7)), Verdict::Fine, "5x3"},
    };
    for (const auto& c : cases) {
        const Decoded decoded = Decode(c.bytes);
        EXPECT_EQ(decoded.verdict, c.verdict) << c.what;
        EXPECT_EQ(decoded.size, c.size) << c.what;
        PictureHeader::Size size;
        const bool walked = PictureHeader::ReadWhole(c.bytes, size);
        EXPECT_EQ(walked ? std::to_string(size.width) + "x" + std::to_string(size.height) : "none", c.size) << c.what;
    }
}

// A frame of more pixels than any picture may have is refused by the
// decoder itself, before its pixels are made or its data read.
TEST_F(GifDecoderTest, RefusesAFrameTooLargeBeforeReadingItsData)
{
    using namespace PictureBytes;
    const std::string data(2 << 20, '\0');  // 3-bit codes of colour 0
    std::string blocks;
    for (size_t at = 0; at < data.size(); at += 255)
        blocks += static_cast<char>(255) + data.substr(at, 255);
    const std::string gif =
        Gif("," + LittleEndian32(0) + LittleEndian16(11000) + LittleEndian16(11000) + std::string("\0\x02", 2) + blocks +
            std::string(1, '\0'));
    const Decoded decoded = Decode(gif);
    EXPECT_EQ(decoded.verdict, Verdict::TooManyPixels);
    EXPECT_EQ(decoded.size, "none");
    EXPECT_LE(decoded.taken, ReadAhead);
}

}  // namespace
