#ifndef QUENVAR_GRIDS_P_VIEWGRIDTEXTDIARY_H
#define QUENVAR_GRIDS_P_VIEWGRIDTEXTDIARY_H

#include "grids/EntryCycle.h"
#include "grids/GridViewFrame.h"
#include "grids/YearGridLayout.h"

// The days-by-years grid: a row for each day of the year, a column for
// each year, and in each cell the themes of that date's entries. The full
// layout has every day and every year from the first to the last with
// entries, the compressed one only those with entries.
class P_ViewGridTextDiary : public GridViewFrame {
public:
    // Its first read of the diary comes from `ahead` where it has one (the
    // start windows).
    explicit P_ViewGridTextDiary(wxWindow* parent, DiaryReadAhead* ahead = nullptr);
    ~P_ViewGridTextDiary() override;

    const YearGridLayout& GridLayout() const { return layout_; }

private:
    void TakeSettings() override;
    void Redraw() override;
    std::unique_ptr<GridSettingDialog> MakeSettingDialog() override;
    void RunCellAction(int row, int column, bool left) override;
    void OnFullYearCompression(wxCommandEvent& event) override;

    int Rows() const override;
    int Columns() const override;
    wxString CellValue(int row, int column) const override;
    wxString RowLabel(int row) const override;
    wxString ColumnLabel(int column) const override;
    bool HoldsEntry(int row, int column) const override;
    bool Coloured(int row, int column) const override;
    // The lines that up to four entries of one day take in a cell.
    int MostLines() const;

    bool fullYear_ = true;
    YearGridLayout::TextSize textSize_;
    YearGridLayout layout_;
    EntryCycle cycle_;
};

#endif
