#ifndef QUENVAR_GRIDS_P_VIEWGRIDTEXTFILE_H
#define QUENVAR_GRIDS_P_VIEWGRIDTEXTFILE_H

#include "grids/FilerGridLayout.h"
#include "grids/GridViewFrame.h"

// The per-year grid: a column for each year with entries, and under it
// that year's entries one a cell, each with its date and its theme, its
// diary text or both.
class P_ViewGridTextFile : public GridViewFrame {
public:
    // Its first read of the diary comes from `ahead` where it has one (the
    // start windows).
    explicit P_ViewGridTextFile(wxWindow* parent, DiaryReadAhead* ahead = nullptr);
    ~P_ViewGridTextFile() override;

    const FilerGridLayout& GridLayout() const { return layout_; }

private:
    void TakeSettings() override;
    void Redraw() override;
    std::unique_ptr<GridSettingDialog> MakeSettingDialog() override;
    void RunCellAction(int row, int column, bool left) override;

    int Rows() const override;
    int Columns() const override;
    wxString CellValue(int row, int column) const override;
    wxString RowLabel(int row) const override;
    wxString ColumnLabel(int column) const override;
    bool HoldsEntry(int row, int column) const override;
    bool Coloured(int row, int column) const override;

    int lines_ = 4;
    CellLineWrap::LineFit fit_;
    FilerGridLayout layout_;
};

#endif
