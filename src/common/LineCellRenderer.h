#ifndef QUENVAR_COMMON_LINECELLRENDERER_H
#define QUENVAR_COMMON_LINECELLRENDERER_H

#include <wx/grid.h>

// A grid's text cells drawn as wx's string renderer draws them, but
// without measuring their text (see CellTextLines). Where wx would let a
// cell's text run on into empty cells to its right, or ellipsize it, wx's
// own drawing is kept, since that needs the text's width.
class LineCellRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new LineCellRenderer; }
};

#endif
