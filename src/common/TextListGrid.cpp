/*
 * Shows a text table as an editable grid, ending an open cell edit before the cells are read or
 * all deleted, and refitting the row labels after a deletion.
 */
#include "common/TextListGrid.h"

#include "common/TextListTable.h"

#include <algorithm>

TextListGrid::TextListGrid(wxWindow* parent, const wxSize& size, int columns)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, size), table_(new TextListTable(columns))
{
    // The true hands the table to the grid, which deletes it; table_ only borrows it.
    SetTable(table_, true, wxGridSelectCells);
    EnableEditing(true);
    EnableGridLines(true);
    SetDefaultCellFont(GetFont());
    SetDefaultCellTextColour(GetForegroundColour());
    FitRowLabels();
}

const TextListModel& TextListGrid::Cells()
{
    CommitEdit();
    return table_->Model();
}

bool TextListGrid::IsChosen(int row) const
{
    return row >= 0 && row < GetNumberRows() && IsSelection();
}

void TextListGrid::DeleteRow(int row)
{
    if (row < 0 || row >= GetNumberRows())
        return;
    DeleteRows(row);
    FitRowLabels();
}

void TextListGrid::DeleteAllRows()
{
    CommitEdit();
    if (GetNumberRows() > 0)
        DeleteRows(0, GetNumberRows());
    FitRowLabels();
}

void TextListGrid::CommitEdit()
{
    SaveEditControlValue();
    DisableCellEditControl();
}

void TextListGrid::FitRowLabels()
{
    const wxString widest = wxString::Format("%d", GetNumberRows());
    // With 12 rows the label column is as wide as "12" plus 10 DIP, but not under 20 DIP.
    SetRowLabelSize(std::max(FromDIP(20), GetTextExtent(widest).x + FromDIP(10)));
}
