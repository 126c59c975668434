/*
 * Hands a grid one renderer for all its column labels and one for all its row labels, both of
 * which try DrawFlatLabel first. That function sets the label colour and font and draws through
 * CellTextLines, or returns false before touching the dc, and the renderer then falls back on the
 * wx default it derives from. The choice depends on the text orientation alone.
 */
#include "common/LineLabelProvider.h"

#include "common/CellTextLines.h"

#include <wx/dc.h>

namespace {

// As wx draws a label, less the measuring.
bool DrawFlatLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect, int hAlign, int vAlign,
                   int textOrientation)
{
    if (textOrientation != wxHORIZONTAL)
        return false;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(grid.GetLabelTextColour());
    dc.SetFont(grid.GetLabelFont());
    CellTextLines::Draw(dc, value, rect, hAlign, vAlign, CellTextLines::Spacing::ByText);
    return true;
}

}  // namespace

// The reference is to a member, so it holds as long as this provider lives; the column number
// makes no difference.
const wxGridColumnHeaderRenderer& LineLabelProvider::GetColumnHeaderRenderer(int) { return columnLabels_; }
const wxGridRowHeaderRenderer& LineLabelProvider::GetRowHeaderRenderer(int) { return rowLabels_; }

void LineLabelProvider::ColumnLabels::DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value,
                                                const wxRect& rect, int hAlign, int vAlign, int textOrientation) const
{
    if (!DrawFlatLabel(grid, dc, value, rect, hAlign, vAlign, textOrientation))
        wxGridColumnHeaderRendererDefault::DrawLabel(grid, dc, value, rect, hAlign, vAlign, textOrientation);
}

void LineLabelProvider::RowLabels::DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect,
                                             int hAlign, int vAlign, int textOrientation) const
{
    if (!DrawFlatLabel(grid, dc, value, rect, hAlign, vAlign, textOrientation))
        wxGridRowHeaderRendererDefault::DrawLabel(grid, dc, value, rect, hAlign, vAlign, textOrientation);
}
