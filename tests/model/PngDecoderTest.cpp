// A PNG decoded by the program's own decoder: the pixels wx's reader made,
// and no work beyond the picture's rows, whatever else the file holds.
#include "model/PictureCheck.h"
#include "model/PngDecoder.h"

#include "model/DiaryFixture.h"
#include "support/HostilePictures.h"
#include "support/InflateCount.h"
#include "support/PictureHeaders.h"

#include <wx/mstream.h>
#include <wx/palette.h>

namespace {

using Verdict = PictureCheck::Verdict;
using HostilePictures::Png;
using HostilePictures::PngLook;

// The bytes a decoder took from its stream.
class CountingStream : public wxMemoryInputStream {
public:
    explicit CountingStream(const std::string& bytes) : wxMemoryInputStream(bytes.data(), bytes.size()) {}
    size_t taken = 0;

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        const size_t read = wxMemoryInputStream::OnSysRead(buffer, size);
        taken += read;
        return read;
    }
};

std::string Bytes(const unsigned char* data, size_t size)
{
    return data != nullptr ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
}

class PngDecoderTest : public DiaryTest {
protected:
    // The bytes zlib inflated while the picture at `name` was decoded, then
    // read, as every road does.
    std::uint64_t InflatedByEveryRoad(const std::string& name, Verdict verdict)
    {
        const std::uint64_t before = InflateCount::Bytes();
        wxImage image;
        EXPECT_EQ(PictureCheck::Decode(Abs(name), image), verdict) << name;
        EXPECT_EQ(PictureCheck::Readable(Abs(name)), verdict) << name;
        return InflateCount::Bytes() - before;
    }
};

// Every kind of PNG comes out as wx's own reader made it: the palette and
// grey expanded, sixteen-bit samples cut to eight, an interlaced picture's
// passes put together, and an alpha channel exactly when some pixel is not
// opaque (a transparency chunk included), never a mask.
TEST_F(PngDecoderTest, DecodesEveryKindAsWxDid)
{
    const struct {
        const char* name;
        std::uint32_t width, height;
        PngLook look;
    } cases[] = {
        {"rgba.png", 7, 5, {6, 8}},
        {"rgba-interlaced-16.png", 13, 11, {6, 16, true}},
        {"rgb.png", 9, 4, {2, 8}},
        {"rgb-transparent.png", 9, 4, {2, 8, false, true}},
        {"rgb-interlaced.png", 3, 10, {2, 8, true}},
        {"palette.png", 8, 3, {3, 8}},
        {"palette-transparent.png", 8, 3, {3, 8, false, true}},
        {"palette-2-bit-transparent.png", 9, 3, {3, 2, false, true}},
        {"grey.png", 6, 6, {0, 8}},
        {"grey-transparent.png", 6, 6, {0, 8, false, true}},
        {"grey-1-bit-interlaced.png", 17, 9, {0, 1, true}},
        {"grey-16.png", 5, 5, {0, 16}},
        {"grey-alpha.png", 5, 5, {4, 8}},
        {"rgba-opaque.png", 4, 4, {6, 8, false, false, false, true}},
    };
    for (const auto& c : cases) {
        const std::string bytes = Png(c.width, c.height, c.look);
        work.Write(c.name, bytes);
        wxImage image;
        ASSERT_EQ(PictureCheck::Decode(Abs(c.name), image), Verdict::Fine) << c.name;
        wxImage before;
        wxMemoryInputStream in(bytes.data(), bytes.size());
        ASSERT_TRUE(before.LoadFile(in, wxBITMAP_TYPE_PNG)) << c.name;
        ASSERT_EQ(image.GetSize(), before.GetSize()) << c.name;
        const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
        EXPECT_EQ(Bytes(image.GetData(), pixels * 3), Bytes(before.GetData(), pixels * 3)) << c.name;
        EXPECT_EQ(image.HasAlpha(), before.HasAlpha()) << c.name;
        EXPECT_EQ(Bytes(image.GetAlpha(), pixels), Bytes(before.GetAlpha(), pixels)) << c.name;
        EXPECT_EQ(image.HasMask(), before.HasMask()) << c.name;
        EXPECT_EQ(image.HasPalette(), before.HasPalette()) << c.name;
        if (before.HasPalette()) {
            EXPECT_EQ(image.GetPalette().GetColoursCount(), before.GetPalette().GetColoursCount()) << c.name;
        }
    }
}

// Text beside the picture is never inflated, however much of it stands
// before or after the image data: the work of a decode is its rows', the
// same for a file of one text chunk or of many. Nothing after the last row
// is even read.
TEST_F(PngDecoderTest, InflatesTheRowsAloneWhateverTextStandsBesideThem)
{
    const PngLook look{6, 8};
    work.Write("plain.png", Png(5, 3, look));
    const std::uint64_t rows = InflatedByEveryRoad("plain.png", Verdict::Fine);
    EXPECT_GT(rows, 0u);
    for (const int chunks : {1, 16}) {
        std::string text;
        for (int n = 0; n < chunks; ++n)
            text += HostilePictures::PngZeroText(1 << 20);
        const std::string first = std::to_string(chunks) + "-texts-first.png";
        const std::string after = std::to_string(chunks) + "-texts-after.png";
        work.Write(first, Png(5, 3, look, text));
        work.Write(after, Png(5, 3, look, "", text));
        EXPECT_EQ(InflatedByEveryRoad(first, Verdict::Fine), rows) << chunks;
        EXPECT_EQ(InflatedByEveryRoad(after, Verdict::Fine), rows) << chunks;
    }
    const std::string plain = Png(5, 3, look);
    const std::string trailed = Png(5, 3, look, "", PictureBytes::PngChunk("tEXt", std::string("Comment\0", 8) + std::string(1 << 20, 'c')));
    CountingStream in(trailed);
    wxImage image;
    EXPECT_EQ(PngDecoder::Decode(in, image), Verdict::Fine);
    EXPECT_LT(in.taken, plain.size() + (1 << 17));
}

// A picture of more rows (or columns) than any has, or whose stored rows
// would cost more than the largest picture's, is refused before a row is
// inflated; one of as many as a picture may have is decoded.
TEST_F(PngDecoderTest, RefusesTooManyRowsBeforeReadingAny)
{
    const PngLook grey{0, 1, false, false, true};
    work.Write("tall.png", Png(1, PngDecoder::MostSide + 1, grey));
    EXPECT_EQ(InflatedByEveryRoad("tall.png", Verdict::TooCostly), 0u);
    work.Write("wide.png", Png(PngDecoder::MostSide + 1, 1, grey));
    EXPECT_EQ(InflatedByEveryRoad("wide.png", Verdict::TooCostly), 0u);
    work.Write("widest.png", Png(PngDecoder::MostSide, 1, grey));
    EXPECT_GT(InflatedByEveryRoad("widest.png", Verdict::Fine), 0u);
    // Eight bytes a pixel, each pixel placed a pass at a time: 64 megapixels
    // are past the work a decode may do, of 8-bit grey far within it.
    work.Write("deep.png", HostilePictures::PngClaim(8000, 8000, {6, 16, true}));
    EXPECT_EQ(InflatedByEveryRoad("deep.png", Verdict::TooCostly), 0u);
    // Four bytes a pixel, each split from its alpha: 90 megapixels past it.
    work.Write("split.png", HostilePictures::PngClaim(10000, 9000, {6, 8}));
    EXPECT_EQ(InflatedByEveryRoad("split.png", Verdict::TooCostly), 0u);
    work.Write("shallow.png", HostilePictures::PngClaim(8000, 8000, {0, 8, true}));
    EXPECT_GT(InflatedByEveryRoad("shallow.png", Verdict::NotAPicture), 0u);
}

}  // namespace
