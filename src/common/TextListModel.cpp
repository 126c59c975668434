/*
 * Stores the texts as a vector of rows, all columns_ wide; a column change alters the rows and
 * columns_ together. Single cells are reached only after Contains. Insertions move an outside
 * position to the nearest end, deletions cut the count to what exists.
 */
#include "common/TextListModel.h"

#include <algorithm>

namespace {

// The part of [at, at + count) that lies within [0, size).
int Clip(int size, int at, int count)
{
    if (at < 0 || at >= size || count <= 0)
        return 0;
    // With size 5, at 3 and count 4, only positions 3 and 4 are left, so the result is 2.
    return std::min(count, size - at);
}

}  // namespace

TextListModel::TextListModel(int columns) : columns_(std::max(columns, 0)) {}

bool TextListModel::Contains(int row, int column) const
{
    return row >= 0 && row < RowCount() && column >= 0 && column < columns_;
}

const wxString& TextListModel::Cell(int row, int column) const
{
    // One shared empty text, so that a reference can be returned for a position outside the table.
    static const wxString none;
    return Contains(row, column) ? rows_[row][column] : none;
}

void TextListModel::SetCell(int row, int column, const wxString& text)
{
    if (Contains(row, column))
        rows_[row][column] = text;
}

int TextListModel::InsertRows(int at, int count)
{
    if (count <= 0)
        return 0;
    at = std::clamp(at, 0, RowCount());
    rows_.insert(rows_.begin() + at, count, std::vector<wxString>(columns_));
    return count;
}

int TextListModel::DeleteRows(int at, int count)
{
    count = Clip(RowCount(), at, count);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    return count;
}

int TextListModel::InsertColumns(int at, int count)
{
    if (count <= 0)
        return 0;
    at = std::clamp(at, 0, columns_);
    for (std::vector<wxString>& row : rows_)
        row.insert(row.begin() + at, count, wxString());
    columns_ += count;
    return count;
}

int TextListModel::DeleteColumns(int at, int count)
{
    count = Clip(columns_, at, count);
    for (std::vector<wxString>& row : rows_)
        row.erase(row.begin() + at, row.begin() + at + count);
    columns_ -= count;
    return count;
}

void TextListModel::ClearCells()
{
    for (std::vector<wxString>& row : rows_)
        std::fill(row.begin(), row.end(), wxString());
}
