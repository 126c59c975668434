#include "common/CellTextLines.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <algorithm>
#include <vector>

namespace {

// Draws one line as the DC would, less its measuring: wx's drawing on a
// graphics context lays every string out a second time to grow the DC's
// bounding box. The context holds the DC's font, colour and clipping.
void DrawLine(wxDC& dc, const wxString& line, int x, int y)
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (context && dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && dc.GetLogicalFunction() == wxCOPY)
        context->DrawText(line, x, y);
    else
        dc.DrawText(line, x, y);
}

}  // namespace

namespace CellTextLines {

int LineHeight(wxDC& dc, bool plainText)
{
    // A grid draws its cells and its labels in turn, in two or three fonts.
    struct Measured {
        wxFont font;
        bool plain;
        int height;
    };
    static std::vector<Measured> measured;
    const wxFont& font = dc.GetFont();
    // Fonts are mostly copies of one another; comparing two different
    // fonts' settings measures each of them on the screen.
    for (const Measured& known : measured)
        if (known.plain == plainText && known.font.GetRefData() == font.GetRefData())
            return known.height;
    for (const Measured& known : measured)
        if (known.plain == plainText && known.font == font)
            return known.height;
    int height = 0;
    dc.GetTextExtent(plainText ? wxString("Ag") : wxString::FromUTF8("日記Ag"), nullptr, &height);
    if (measured.size() >= 16)
        measured.erase(measured.begin());
    measured.push_back({font, plainText, std::max(height, 1)});
    return measured.back().height;
}

void Draw(wxDC& dc, const wxString& text, const wxRect& rect, int hAlign, int vAlign, Spacing spacing)
{
    if (text.empty() || rect.width <= 0 || rect.height <= 0)
        return;
    const bool plain = spacing == Spacing::ByText &&
                       std::all_of(text.begin(), text.end(), [](const wxUniChar c) { return c.IsAscii(); });
    const int lineHeight = LineHeight(dc, plain);
    int lines = 1;
    for (const wxUniChar c : text)
        lines += c == '\n';
    int y = rect.y;
    if (vAlign & wxALIGN_BOTTOM)
        y = rect.GetBottom() + 1 - lines * lineHeight;
    else if (vAlign & wxALIGN_CENTRE_VERTICAL)
        y = rect.y + (rect.height - lines * lineHeight) / 2;
    // A left-aligned line shows its start only. Every character takes at
    // least a pixel but for the few that join others: twice the width in
    // characters is more than fits.
    const size_t longest =
        hAlign & (wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL) ? wxString::npos : static_cast<size_t>(rect.width) * 2 + 8;
    const wxDCClipper clip(dc, rect);
    size_t start = 0;
    while (start <= text.length() && y <= rect.GetBottom()) {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.length();
        if (y + lineHeight > rect.y) {
            wxString line = text.substr(start, std::min(end - start, longest));
            if (!line.empty() && line.Last() == '\r')
                line.RemoveLast();
            int x = rect.x;
            if (hAlign & (wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL)) {
                const int width = dc.GetTextExtent(line).x;
                x = hAlign & wxALIGN_RIGHT ? rect.GetRight() + 1 - width : rect.x + (rect.width - width) / 2;
            }
            DrawLine(dc, line, x, y);
        }
        y += lineHeight;
        start = end + 1;
    }
}

}  // namespace CellTextLines
