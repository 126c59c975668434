#include "common/CellTextLines.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

namespace {

// The box around the dark pixels drawn on a white bitmap.
wxRect Ink(const wxString& text, const wxRect& rect, int hAlign, int vAlign,
          CellTextLines::Spacing spacing = CellTextLines::Spacing::Japanese, int inkRight = 300)
{
    wxBitmap bitmap(300, 200, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
        CellTextLines::Draw(dc, text, rect, hAlign, vAlign, spacing);
    }
    const wxImage image = bitmap.ConvertToImage();
    wxRect ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < std::min(image.GetWidth(), inkRight); ++x)
            if (image.GetRed(x, y) < 128)
                ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
    return ink;
}

}  // namespace

// A cell's lines are drawn inside its rectangle only, a line far longer
// than the cell still fills its width, and the alignment puts the block
// where wx puts a cell's text.
TEST(CellTextLines, DrawsClippedAndAligned)
{
    const wxRect cell(50, 40, 120, 60);
    const wxString longLine = wxString('W', 5000);
    const wxString manyLines = wxString::FromUTF8("一\n二\n三\n四\n五\n六\n七\n八\n九\n十");
    struct Case {
        wxString text;
        int hAlign;
        int vAlign;
    };
    const Case cases[] = {
        {longLine, wxALIGN_LEFT, wxALIGN_TOP},
        {longLine + "\n" + longLine, wxALIGN_RIGHT, wxALIGN_BOTTOM},
        {manyLines, wxALIGN_CENTRE_HORIZONTAL, wxALIGN_CENTRE_VERTICAL},
        {"ab", wxALIGN_LEFT, wxALIGN_TOP},
        {"ab", wxALIGN_RIGHT, wxALIGN_BOTTOM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.Left(20));
        const wxRect ink = Ink(c.text, cell, c.hAlign, c.vAlign);
        ASSERT_FALSE(ink.IsEmpty());
        EXPECT_TRUE(cell.Contains(ink));
        if (c.text.length() > 100) {
            EXPECT_LE(ink.GetLeft(), cell.GetLeft() + 3);
            EXPECT_GE(ink.GetRight(), cell.GetRight() - 3);
        }
        if (c.hAlign == wxALIGN_LEFT) {
            EXPECT_LE(ink.GetLeft(), cell.GetLeft() + 3);
        }
        if (c.hAlign == wxALIGN_RIGHT) {
            EXPECT_GE(ink.GetRight(), cell.GetRight() - 3);
        }
        if (c.vAlign == wxALIGN_TOP) {
            EXPECT_LE(ink.GetTop(), cell.GetTop() + 8);
        }
        if (c.vAlign == wxALIGN_BOTTOM) {
            EXPECT_GE(ink.GetBottom(), cell.GetBottom() - 14);  // the descent and a taller font's room
        }
    }
    // Centred: the block's middle near the cell's middle, clipped at both ends.
    const wxRect centred = Ink(manyLines, cell, wxALIGN_CENTRE_HORIZONTAL, wxALIGN_CENTRE_VERTICAL);
    EXPECT_LE(centred.GetTop(), cell.GetTop() + 3);
    EXPECT_GE(centred.GetBottom(), cell.GetBottom() - 3);
    EXPECT_NEAR(centred.x + centred.width / 2, cell.x + cell.width / 2, 4);
}

// A cell's line is laid out to be drawn and not once more: wx's DrawText
// measures every string it draws to grow the DC's bounding box, which a
// grid never reads, and that doubled the text work of painting a grid.
TEST(CellTextLines, DrawsWithoutMeasuringForTheBoundingBox)
{
    wxBitmap bitmap(300, 200, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    CellTextLines::LineHeight(dc, false);
    dc.ResetBoundingBox();
    CellTextLines::Draw(dc, wxString::FromUTF8("日記\nline"), wxRect(10, 10, 200, 100), wxALIGN_LEFT, wxALIGN_TOP);
    EXPECT_EQ(dc.MaxX(), 0);
    EXPECT_EQ(dc.MaxY(), 0);
}

// Labels of plain ASCII are spaced as tall as the font's own letters, as
// wx spaces them, and need no Japanese face of their font; cells and other
// labels keep room for the Japanese fallback font.
TEST(CellTextLines, PlainLabelsAreSpacedByTheFontsOwnLetters)
{
    wxBitmap bitmap(100, 100, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS).Bold());
    EXPECT_EQ(CellTextLines::LineHeight(dc, true), dc.GetTextExtent("Ag").y);
    EXPECT_EQ(CellTextLines::LineHeight(dc, false), dc.GetTextExtent(wxString::FromUTF8("日記Ag")).y);

    const wxRect cell(50, 40, 120, 150);
    const wxString plain = "Ab\nAb\nAb\nAb";
    const wxRect byText = Ink(plain, cell, wxALIGN_LEFT, wxALIGN_TOP, CellTextLines::Spacing::ByText);
    EXPECT_LT(byText.height, Ink(plain, cell, wxALIGN_LEFT, wxALIGN_TOP).height);
    const wxString japanese = wxString::FromUTF8("Ab\n日記\nAb\n日記");
    EXPECT_EQ(Ink(japanese, cell, wxALIGN_LEFT, wxALIGN_TOP, CellTextLines::Spacing::ByText).height,
              Ink(japanese, cell, wxALIGN_LEFT, wxALIGN_TOP).height);
}

// A cell's lines stand on one baseline each, one line height apart, whether
// or not a line holds Japanese: a Japanese face is taller above its
// baseline, and a line of Western letters drawn from the same top stood
// higher than the lines around it.
TEST(CellTextLines, LinesWithAndWithoutJapaneseShareTheirBaseline)
{
    const wxRect cell(50, 40, 120, 60);
    // The first glyph alone: a mark the Western face draws in both lines.
    const int markRight = cell.x + 5;
    const wxRect western = Ink(wxString::FromUTF8("\u25C6Weekend"), cell, wxALIGN_LEFT, wxALIGN_TOP,
                               CellTextLines::Spacing::Japanese, markRight);
    const wxRect japanese = Ink(wxString::FromUTF8("\u25C6\u6563\u6B69"), cell, wxALIGN_LEFT, wxALIGN_TOP,
                                CellTextLines::Spacing::Japanese, markRight);
    ASSERT_FALSE(western.IsEmpty());
    EXPECT_NEAR(western.GetBottom(), japanese.GetBottom(), 1) << "a pixel for the faces' rounding";
}
