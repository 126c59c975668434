/*
 * Groups record positions by year into columns and answers questions about cells from them. Build
 * must run first, and again when the records change, because the columns hold positions and not
 * texts. CellText looks its record up in the list passed to it, so that must be the list Build
 * saw.
 */
#include "grids/FilerGridLayout.h"

#include "grids/GridRecordText.h"
#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "model/Grid.h"

#include <algorithm>
#include <map>

void FilerGridLayout::Build(const RecordLines& records)
{
    std::map<int, std::vector<int>> byYear;
    int year = 0, month = 0, day = 0;
    records.ForEach([&](size_t p, std::string_view record) {
        if (GridRecordText::ReadDate(record, year, month, day))
            byYear[year].push_back(static_cast<int>(p));
    });
    columns_.clear();
    rowCount_ = 0;
    for (auto& [columnYear, positions] : byYear) {
        // The grid is as tall as its fullest year: years with 3 and 5 entries give 5 rows, and the
        // shorter column ends in two empty cells.
        rowCount_ = std::max(rowCount_, static_cast<int>(positions.size()));
        columns_.push_back({columnYear, std::move(positions)});
    }
}

wxString FilerGridLayout::ColumnLabel(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return wxString();
    return wxString::Format("%d", columns_[column].year) + wxString::FromUTF8("年");
}

int FilerGridLayout::RecordIndexOfCell(int row, int column) const
{
    // The column is checked before its positions are read. A row can lie inside the grid and still
    // be below the end of a short column.
    if (column < 0 || column >= ColumnCount() || row < 0 ||
        row >= static_cast<int>(columns_[column].positions.size()))
        return -1;
    return columns_[column].positions[row];
}

wxString FilerGridLayout::CellText(const Config& model, const RecordLines& records, int row, int column,
                                   const wxString& contents, int lines, const CellLineWrap::LineFit& fit) const
{
    const int index = RecordIndexOfCell(row, column);
    if (index < 0)
        return wxString();
    const wxString record = records[index];
    const Grid grid;
    const wxString date = grid.ShortDate(model.GetDatePart(model.GetRecordField(record, EntryFieldKeys::Time)));
    return CellLineWrap::Wrap(date + " " + grid.WithoutLineMarks(GridRecordText::FilerContents(model, record, contents)),
                              lines, fit);
}
