/*
 * Serves the grid its cells straight from rows_ and reports row changes to it through Notify.
 * rows_ is changed first and the message sent after, so that the grid finds the new number of rows
 * when it asks.
 */
#include "batch/BatchGridTable.h"

#include "common/LineLabelProvider.h"

#include <utility>

BatchGridTable::BatchGridTable() : columnLabels_(BatchRow::ColumnCount)
{
    // The table base class owns the provider and deletes the old one when another is set.
    SetAttrProvider(new LineLabelProvider);
}

bool BatchGridTable::Holds(int row, int col) const
{
    return row >= 0 && static_cast<size_t>(row) < rows_.size() && col >= 0 && col < BatchRow::ColumnCount;
}

void BatchGridTable::Notify(int message, int position, int count)
{
    // A count of zero comes from ReplaceRows when the number of rows is unchanged; without a view
    // there is no grid to tell.
    if (count <= 0 || !GetView())
        return;
    wxGridTableMessage change(this, message, position, count);
    GetView()->ProcessTableMessage(change);
}

void BatchGridTable::ReplaceRows(std::vector<BatchRow> rows)
{
    const int before = static_cast<int>(rows_.size());
    rows_ = std::move(rows);
    const int after = static_cast<int>(rows_.size());
    // Only the difference is reported: going from 5 rows to 3 deletes 2 at position 3, going from
    // 3 to 5 appends 2. An append message carries its count in the first number.
    if (after < before)
        Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, after, before - after);
    else
        Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, after - before, after - before);
    // Rows that were there before now have new contents, which the messages above do not announce.
    if (GetView())
        GetView()->ForceRefresh();
}

void BatchGridTable::ClearMarks()
{
    SetAttrProvider(new LineLabelProvider);
    // The grid keeps the attributes of the cell it looked at last.
    if (wxGrid* grid = GetView())
        for (int row = 0; row < GetNumberRows(); ++row)
            for (int col = 0; col < BatchRow::ColumnCount; ++col)
                grid->RefreshAttr(row, col);
}

void BatchGridTable::RemoveRow(size_t row)
{
    if (row >= rows_.size())
        return;
    rows_.erase(rows_.begin() + row);
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(row), 1);
}

int BatchGridTable::GetNumberRows() { return static_cast<int>(rows_.size()); }
int BatchGridTable::GetNumberCols() { return BatchRow::ColumnCount; }

wxString BatchGridTable::GetValue(int row, int col)
{
    return Holds(row, col) ? rows_[row].Cell(col) : wxString();
}

void BatchGridTable::SetValue(int row, int col, const wxString& value)
{
    if (Holds(row, col))
        rows_[row].SetCell(col, value);
}

bool BatchGridTable::IsEmptyCell(int row, int col) { return GetValue(row, col).empty(); }

wxString BatchGridTable::GetColLabelValue(int col)
{
    return col >= 0 && col < BatchRow::ColumnCount ? columnLabels_[col] : wxString();
}

void BatchGridTable::SetColLabelValue(int col, const wxString& label)
{
    if (col >= 0 && col < BatchRow::ColumnCount)
        columnLabels_[col] = label;
}
