#ifndef QUENVAR_COMMON_LINELABELPROVIDER_H
#define QUENVAR_COMMON_LINELABELPROVIDER_H

#include <wx/grid.h>

// A grid table's attribute store whose row and column labels are drawn
// without measuring their text first (see CellTextLines); labels turned on
// their side are drawn by wx as before.
class LineLabelProvider : public wxGridCellAttrProvider {
public:
    const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int col) override;
    const wxGridRowHeaderRenderer& GetRowHeaderRenderer(int row) override;

private:
    class ColumnLabels : public wxGridColumnHeaderRendererDefault {
    public:
        void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect, int hAlign,
                       int vAlign, int textOrientation) const override;
    };
    class RowLabels : public wxGridRowHeaderRendererDefault {
    public:
        void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect, int hAlign,
                       int vAlign, int textOrientation) const override;
    };

    ColumnLabels columnLabels_;
    RowLabels rowLabels_;
};

#endif
