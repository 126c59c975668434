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

// A line's height and, for lines spaced with room for Japanese, how much
// lower a line without Japanese stands: a Japanese face rises higher above
// its baseline, so the same top puts a Western line's baseline higher.
struct LineMetrics {
    int height;
    int westernDrop;
};

LineMetrics MetricsOf(wxDC& dc, bool plainText)
{
    // A grid draws its cells and its labels in turn, in two or three fonts.
    struct Measured {
        wxFont font;
        bool plain;
        LineMetrics metrics;
    };
    static std::vector<Measured> measured;
    const wxFont& font = dc.GetFont();
    // Fonts are mostly copies of one another; comparing two different
    // fonts' settings measures each of them on the screen.
    for (const Measured& known : measured)
        if (known.plain == plainText && known.font.GetRefData() == font.GetRefData())
            return known.metrics;
    for (const Measured& known : measured)
        if (known.plain == plainText && known.font == font)
            return known.metrics;
    int height = 0;
    int descent = 0;
    dc.GetTextExtent(plainText ? wxString("Ag") : wxString::FromUTF8("日記Ag"), nullptr, &height, &descent);
    LineMetrics metrics{std::max(height, 1), 0};
    if (!plainText) {
        int westernHeight = 0;
        int westernDescent = 0;
        dc.GetTextExtent("Ag", nullptr, &westernHeight, &westernDescent);
        metrics.westernDrop = std::max(0, (height - descent) - (westernHeight - westernDescent));
    }
    if (measured.size() >= 16)
        measured.erase(measured.begin());
    measured.push_back({font, plainText, metrics});
    return metrics;
}

// Whether the line is all of characters a Western face holds (Latin,
// Greek, Cyrillic, marks and symbols): from U+2E80 on come the scripts and
// signs of East Asia, and emoji, which a taller face draws.
bool IsWestern(const wxString& line)
{
    return std::all_of(line.begin(), line.end(), [](const wxUniChar c) { return c.GetValue() < 0x2E80; });
}

}  // namespace

namespace CellTextLines {

int LineHeight(wxDC& dc, bool plainText)
{
    return MetricsOf(dc, plainText).height;
}

void Draw(wxDC& dc, const wxString& text, const wxRect& rect, int hAlign, int vAlign, Spacing spacing)
{
    if (text.empty() || rect.width <= 0 || rect.height <= 0)
        return;
    const bool plain = spacing == Spacing::ByText &&
                       std::all_of(text.begin(), text.end(), [](const wxUniChar c) { return c.IsAscii(); });
    const LineMetrics metrics = MetricsOf(dc, plain);
    const int lineHeight = metrics.height;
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
            DrawLine(dc, line, x, metrics.westernDrop > 0 && IsWestern(line) ? y + metrics.westernDrop : y);
        }
        y += lineHeight;
        start = end + 1;
    }
}

}  // namespace CellTextLines
