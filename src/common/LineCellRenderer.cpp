/*
 * Draws a cell's background through wx and its text through CellTextLines, but leaves the whole
 * cell to wxGridCellStringRenderer when its text may run on to the right or its fit mode is
 * neither clip nor overflow.
 */
#include "common/LineCellRenderer.h"

#include "common/CellTextLines.h"

namespace {

// Whether wx could draw the cell's text on over the cells to its right:
// only into an empty cell beside it.
bool MayRunOn(wxGrid& grid, const wxGridCellAttr& attr, int row, int col)
{
    if (!attr.CanOverflow())
        return false;
    int rows = 1;
    int cols = 1;
    attr.GetSize(&rows, &cols);
    // A cell that is part of a span counts as one that may run on, so wx draws it.
    if (rows != 1 || cols != 1)
        return true;
    return col + 1 < grid.GetNumberCols() && grid.GetTable() && grid.GetTable()->IsEmptyCell(row, col + 1);
}

}  // namespace

void LineCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                            bool isSelected)
{
    const wxGridFitMode fit = attr.GetFitMode();
    if ((!fit.IsClip() && !fit.IsOverflow()) || MayRunOn(grid, attr, row, col)) {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    // The base class's Draw fills only the background; the string renderer's would put the text
    // there as well.
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    int hAlign = wxALIGN_LEFT;
    int vAlign = wxALIGN_TOP;
    attr.GetAlignment(&hAlign, &vAlign);
    CellTextLines::Draw(dc, grid.GetCellValue(row, col), wxRect(rect).Deflate(1), hAlign, vAlign);
}
