/*
 * Paints a cell's background, then its text with the marks replaced in a local copy, so the grid's
 * value stays unchanged.
 */
#include "common/FieldMarkRenderer.h"

#include "common/CellTextLines.h"
#include "model/FieldMarks.h"

void FieldMarkRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                             bool isSelected)
{
    // Calls the base renderer, not the string renderer it derives from: that one would also draw
    // the unreplaced text beneath this one.
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    wxString shown = grid.GetCellValue(row, col);
    const wxString bar = wxString::FromUTF8("\xC2\xA6");
    shown.Replace(wxString(FieldMarks::LineBreak), bar);
    shown.Replace(wxString(FieldMarks::KeywordEnd), bar);
    int hAlign = wxALIGN_LEFT;
    int vAlign = wxALIGN_CENTRE_VERTICAL;
    attr.GetAlignment(&hAlign, &vAlign);
    CellTextLines::Draw(dc, shown, wxRect(rect).Deflate(2, 0), hAlign, vAlign);
}
