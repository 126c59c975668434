#ifndef QUENVAR_COMMON_FIELDMARKRENDERER_H
#define QUENVAR_COMMON_FIELDMARKRENDERER_H

#include <wx/grid.h>

// Draws a grid cell with the field marks it holds (line breaks inside a
// text, keyword and link ends), which are control characters that fonts
// show as empty boxes, as a visible bar; the cell itself keeps them.
class FieldMarkRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new FieldMarkRenderer; }
};

#endif
