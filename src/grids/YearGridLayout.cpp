/*
 * Files dated entries into a table of days by years and answers for its labels, texts and dates.
 * Build reads the dates and counts the entries of each day, then gives rows to days and columns to
 * years, and last puts each entry's position into its cell. CellText goes back to the records by
 * those positions, so it needs the same list the layout was built from.
 */
#include "grids/YearGridLayout.h"

#include "grids/GridRecordText.h"
#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "model/Function.h"
#include "model/Grid.h"

#include <algorithm>

namespace {

// Index 0 is a filler so that a month is its own index. February has 29 days, which gives the full
// layout its 366 rows.
const int DaysInMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The largest key is 12 * 32 + 31 = 415, one less than this size, so the day tables have a slot
// for every real day.
const int DayKeys = 13 * 32;

// A record's date as read in the first pass, kept so that the later passes need not read it again.
struct Dated {
    int position;
    int year;
    int month;
    int day;
};

}  // namespace

void YearGridLayout::Build(const RecordLines& records, bool fullYear)
{
    fullYear_ = fullYear;
    rowDays_.clear();
    columnYears_.clear();
    yearColumns_.clear();
    cells_.clear();
    dayCounts_.assign(DayKeys, 0);
    rowOfDay_.assign(DayKeys, -1);

    std::vector<Dated> dated;
    dated.reserve(records.size());
    int firstYear = 0;
    int lastYear = 0;
    records.ForEach([&](size_t p, std::string_view record) {
        Dated entry{static_cast<int>(p), 0, 0, 0};
        if (!GridRecordText::ReadDate(record, entry.year, entry.month, entry.day))
            return;
        // The first dated entry sets both bounds; otherwise the starting 0 would remain as the
        // first year.
        if (dated.empty() || entry.year < firstYear)
            firstYear = entry.year;
        if (dated.empty() || entry.year > lastYear)
            lastYear = entry.year;
        ++dayCounts_[DayKey(entry.month, entry.day)];
        dated.push_back(entry);
    });
    firstYear_ = firstYear;

    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysInMonth[month]; ++day)
            if (fullYear || dayCounts_[DayKey(month, day)] > 0) {
                // The row number is taken before the day is added, so the first row is 0.
                rowOfDay_[DayKey(month, day)] = RowCount();
                rowDays_.push_back(DayKey(month, day));
            }

    if (!dated.empty()) {
        // One slot for each year in the span: entries in 2010 and 2013 make four. The full layout
        // numbers them 0, 1, 2, 3; the compressed one gives 0, -1, -1, 1.
        std::vector<bool> hasEntries(lastYear - firstYear + 1, false);
        for (const Dated& entry : dated)
            hasEntries[entry.year - firstYear] = true;
        yearColumns_.assign(hasEntries.size(), -1);
        for (size_t k = 0; k < hasEntries.size(); ++k)
            if (fullYear || hasEntries[k]) {
                yearColumns_[k] = ColumnCount();
                columnYears_.push_back(firstYear + static_cast<int>(k));
            }
    }

    const long long columns = ColumnCount();
    for (const Dated& entry : dated) {
        // Numbers the cells row by row: 29 February is row 59 of the full layout, so with 5
        // columns its cell in column 2 has key 59 * 5 + 2 = 297. Entries computes the same key, so
        // the two must change together.
        const long long key = rowOfDay_[DayKey(entry.month, entry.day)] * columns + ColumnOfYear(entry.year);
        cells_[key].push_back(entry.position);
    }
}

int YearGridLayout::ColumnOfYear(int year) const
{
    const int offset = year - firstYear_;
    return offset >= 0 && offset < static_cast<int>(yearColumns_.size()) ? yearColumns_[offset] : -1;
}

wxString YearGridLayout::RowLabel(int row) const
{
    if (row < 0 || row >= RowCount())
        return wxString();
    // Undoes DayKey: 415 / 32 is 12 and 415 % 32 is 31, giving "12/31".
    return wxString::Format("%d/%d", rowDays_[row] / 32, rowDays_[row] % 32);
}

wxString YearGridLayout::ColumnLabel(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return wxString();
    return wxString::Format("%d", columnYears_[column]) + wxString::FromUTF8("年");
}

const std::vector<int>& YearGridLayout::Entries(int row, int column) const
{
    // Static, so that the reference returned for an empty cell stays valid after the call.
    static const std::vector<int> none;
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return none;
    const auto found = cells_.find(static_cast<long long>(row) * ColumnCount() + column);
    return found == cells_.end() ? none : found->second;
}

wxString YearGridLayout::CellText(const Config& model, const RecordLines& records, int row, int column,
                                  const wxString& marker, const TextSize& size) const
{
    const std::vector<int>& entries = Entries(row, column);
    if (entries.empty())
        return wxString();
    // Counts the day over all years, not this cell, so the cells of a row share one number of
    // lines. A day with one entry in each of three years uses lines[2] in all three cells.
    const int count = dayCounts_[rowDays_[row]];
    const int lines = size.lines[std::clamp(count, 1, 4) - 1];
    const Grid grid;
    wxString cell;
    for (const int position : entries) {
        const wxString record = records[position];
        wxString text = model.GetRecordField(record, EntryFieldKeys::Theme);
        if (text.empty())
            text = model.GetRecordField(record, EntryFieldKeys::Diary);
        // The marker is joined on before wrapping, so it takes up room in the line.
        if (!text.empty())
            cell += CellLineWrap::Wrap(grid.WithoutLineMarks(marker + text), lines, size.fit);
        else if (cell.empty())
            cell = marker;
    }
    return cell;
}

wxDateTime YearGridLayout::DateOf(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return wxInvalidDateTime;
    const int year = columnYears_[column];
    const int month = rowDays_[row] / 32;
    // wxDateTime counts months from 0, hence month - 1. The row of 29 February in 2013 gives
    // min(29, 28), so the 28th.
    const int day = std::min(rowDays_[row] % 32, static_cast<int>(wxDateTime::GetNumberOfDays(
                                                     static_cast<wxDateTime::Month>(month - 1), year)));
    return Function::MakeDateTime(year, month, day);
}
