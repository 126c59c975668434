#ifndef QUENVAR_GRIDS_P_VIEWGRIDTEXTFILELIST_H
#define QUENVAR_GRIDS_P_VIEWGRIDTEXTFILELIST_H

#include "grids/GridViewFrame.h"
#include "grids/ListGridCursor.h"

class wxMouseEvent;
class wxSizeEvent;

// The list grid: a row for each entry, its stored time and its contents.
// A click marks the row and opens it; the wheel moves the mark a row and
// hands the marked entry to the windows the list has open, so the user can
// page through the diary in them.
class P_ViewGridTextFileList : public GridViewFrame {
public:
    P_ViewGridTextFileList(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize);
    ~P_ViewGridTextFileList() override;

    const ListGridCursor& Cursor() const { return cursor_; }

private:
    void Redraw() override;
    std::unique_ptr<GridSettingDialog> MakeSettingDialog() override;
    void RunCellAction(int row, int column, bool left) override;
    void OnMouseWheel(wxMouseEvent& event);
    void OnGridSize(wxSizeEvent& event);
    // Widens the contents column to the grid's right edge; the set width
    // is its least.
    void FitContentsColumn();
    // Shows the marked row as the first row on screen.
    void ShowMark();
    // The marked entry and those after it, as many as are transferred.
    wxArrayString TransferredRecords() const;

    int Rows() const override;
    int Columns() const override;
    wxString CellValue(int row, int column) const override;
    wxString RowLabel(int row) const override;
    wxString ColumnLabel(int column) const override;
    bool HoldsEntry(int row, int column) const override;
    bool Coloured(int row, int column) const override;

    ListGridCursor cursor_;
};

#endif
