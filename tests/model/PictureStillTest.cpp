// A page's still in the program's own form: read back by our reader alone,
// pixels, alpha and mask as they were, and nothing made for a stream that
// does not hold what its header claims.
#include "model/PictureStill.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

wxImage Varied(int width, int height)
{
    wxImage image(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.SetRGB(x, y, x * 40, y * 30, (x + y) * 20);
    return image;
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha() ||
        a.HasMask() != b.HasMask())
        return false;
    const size_t pixels = static_cast<size_t>(a.GetWidth()) * a.GetHeight();
    if (!std::equal(a.GetData(), a.GetData() + pixels * 3, b.GetData()))
        return false;
    if (a.HasAlpha() && !std::equal(a.GetAlpha(), a.GetAlpha() + pixels, b.GetAlpha()))
        return false;
    return !a.HasMask() || (a.GetMaskRed() == b.GetMaskRed() && a.GetMaskGreen() == b.GetMaskGreen() &&
                            a.GetMaskBlue() == b.GetMaskBlue());
}

std::string Bytes(wxInputStream& in)
{
    std::string bytes;
    char buffer[7];  // an odd size, so reads cross the form's parts
    while (in.Read(buffer, sizeof buffer).LastRead() > 0)
        bytes.append(buffer, in.LastRead());
    return bytes;
}

class PictureStillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        PictureStill::InstallReader();
    }
};

TEST_F(PictureStillTest, AStillIsReadBackAsItWasByOurReaderAlone)
{
    wxImage alpha = Varied(5, 3);
    alpha.SetAlpha();
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y)
            alpha.SetAlpha(x, y, static_cast<unsigned char>(x * 60 + y));
    wxImage masked = Varied(4, 4);
    masked.SetMaskColour(255, 0, 255);
    const struct {
        const char* name;
        wxImage still;
    } cases[] = {{"colours", Varied(6, 4)}, {"alpha", alpha}, {"mask", masked}, {"one pixel", Varied(1, 1)}};
    for (const auto& c : cases) {
        const std::unique_ptr<wxInputStream> stream(PictureStill::Stream(c.still));
        const size_t pixels = static_cast<size_t>(c.still.GetWidth()) * c.still.GetHeight();
        EXPECT_EQ(stream->GetLength(),
                  static_cast<wxFileOffset>(PictureStill::HeaderSize + pixels * (c.still.HasAlpha() ? 4 : 3)))
            << c.name;
        const wxImage read(*stream, wxBITMAP_TYPE_ANY);
        EXPECT_EQ(read.GetType(), PictureStill::Type) << c.name;
        EXPECT_TRUE(SameImage(read, c.still)) << c.name;
        // Read straight from its image, the still is that image, shared
        // rather than copied; a change to what was read leaves it as it was.
        EXPECT_EQ(read.GetData(), c.still.GetData()) << c.name;
        wxImage changed = read;
        changed.SetRGB(0, 0, 1, 2, 3);
        EXPECT_TRUE(SameImage(read, c.still)) << c.name;
        EXPECT_FALSE(SameImage(changed, c.still)) << c.name;

        // The same bytes read in small pieces and handed over in memory.
        const std::unique_ptr<wxInputStream> again(PictureStill::Stream(c.still));
        const std::string bytes = Bytes(*again);
        EXPECT_EQ(bytes.size(), static_cast<size_t>(stream->GetLength())) << c.name;
        wxMemoryInputStream copy(bytes.data(), bytes.size());
        EXPECT_TRUE(SameImage(wxImage(copy, wxBITMAP_TYPE_ANY), c.still)) << c.name;
    }
}

// The reader makes nothing for a header whose pixels the stream does not
// hold, nor for a form it does not know: no handler of the toolkit's
// knows the form either.
TEST_F(PictureStillTest, AStillCutShortOrUnmarkedIsNotRead)
{
    const wxImage still = Varied(6, 4);
    const std::unique_ptr<wxInputStream> stream(PictureStill::Stream(still));
    const std::string whole = Bytes(*stream);
    std::string unmarked = whole;
    unmarked[1] = 'X';
    std::string huge = whole;
    huge[10] = '\x7F';  // a width of millions of pixels, with none of them there
    wxLogNull quiet;
    for (const std::string& bytes : {whole.substr(0, whole.size() - 1), whole.substr(0, PictureStill::HeaderSize),
                                     unmarked, huge}) {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        EXPECT_FALSE(wxImage(in, wxBITMAP_TYPE_ANY).IsOk()) << bytes.size();
    }
}

}  // namespace
