#ifndef QUENVAR_GRIDS_YEARGRIDLAYOUT_H
#define QUENVAR_GRIDS_YEARGRIDLAYOUT_H

#include "common/CellLineWrap.h"
#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <unordered_map>
#include <vector>

class Config;

// The days-by-years grid without its window: one row a day of the year,
// one column a year, and in each cell the positions of that date's
// entries in the list the layout was built from. The full layout has all
// 366 days and every year from the first to the last with entries; the
// compressed one only the days and the years that have entries. Tables
// are sized from the records; a record whose date is not a real day is
// left out.
class YearGridLayout {
public:
    // How much of an entry's text a cell shows: lines as long as the fit
    // allows, and lines an entry by how many entries the day of the year
    // has over all years (one, two, three, four or more).
    struct TextSize {
        CellLineWrap::LineFit fit;
        int lines[4] = {4, 2, 1, 1};
    };

    void Build(const RecordLines& records, bool fullYear);

    bool FullYear() const { return fullYear_; }
    int RowCount() const { return static_cast<int>(rowDays_.size()); }
    int ColumnCount() const { return static_cast<int>(columnYears_.size()); }
    // "1/1" to "12/31".
    wxString RowLabel(int row) const;
    // "2012年".
    wxString ColumnLabel(int column) const;

    // The list positions of a cell's entries, in list order; empty for a
    // cell without entries or outside the grid.
    const std::vector<int>& Entries(int row, int column) const;
    // Each entry of the cell as the marker followed by its theme (its diary
    // text when the theme is empty), wrapped into its lines (Western text
    // at the spaces between words); an entry with
    // neither shows the marker alone when nothing stands before it.
    wxString CellText(const Config& model, const RecordLines& records, int row, int column,
                      const wxString& marker, const TextSize& size) const;
    // The cell's day at 00:00. In a year without 29 February its row
    // stands for the last day of February, so a new entry there has a
    // real date. Invalid outside the grid.
    wxDateTime DateOf(int row, int column) const;

private:
    static int DayKey(int month, int day) { return month * 32 + day; }
    int ColumnOfYear(int year) const;

    bool fullYear_ = true;
    std::vector<int> rowDays_;
    std::vector<int> columnYears_;
    // Column of each year from the first year with entries on; -1 for none.
    std::vector<int> yearColumns_;
    int firstYear_ = 0;
    std::vector<int> rowOfDay_;
    // Entries a day of the year has over all years.
    std::vector<int> dayCounts_;
    std::unordered_map<long long, std::vector<int>> cells_;
};

#endif
