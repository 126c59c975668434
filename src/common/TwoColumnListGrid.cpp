#include "common/TwoColumnListGrid.h"

#include "common/TextListTable.h"

#include <algorithm>

TwoColumnListGrid::TwoColumnListGrid(wxWindow* parent, const wxSize& size, const wxString& nameLabel,
                                     const wxString& contentLabel)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, size), table_(new TextListTable(2))
{
    SetTable(table_, true, wxGridSelectCells);
    EnableEditing(true);
    EnableGridLines(true);
    SetDefaultCellFont(GetFont());
    SetDefaultCellTextColour(GetForegroundColour());
    SetColLabelValue(NameColumn, nameLabel);
    SetColLabelValue(ContentColumn, contentLabel);
    FitRowLabels();
}

void TwoColumnListGrid::SetRows(const std::vector<TwoColumnList::Row>& rows)
{
    CommitEdit();
    if (GetNumberRows() > 0)
        DeleteRows(0, GetNumberRows());
    AppendRows(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SetCellValue(static_cast<int>(i), NameColumn, rows[i].name);
        SetCellValue(static_cast<int>(i), ContentColumn, rows[i].content);
    }
    FitRowLabels();
}

std::vector<TwoColumnList::Row> TwoColumnListGrid::Rows()
{
    CommitEdit();
    const TextListModel& model = table_->Model();
    std::vector<TwoColumnList::Row> rows;
    for (int row = 0; row < model.RowCount(); ++row)
        rows.push_back({model.Cell(row, NameColumn), model.Cell(row, ContentColumn)});
    return rows;
}

int TwoColumnListGrid::AppendRow(const wxString& name, const wxString& content)
{
    AppendRows(1);
    const int row = GetNumberRows() - 1;
    SetRow(row, name, content);
    FitRowLabels();
    return row;
}

void TwoColumnListGrid::SetRow(int row, const wxString& name, const wxString& content)
{
    SetCellValue(row, NameColumn, name);
    SetCellValue(row, ContentColumn, content);
}

void TwoColumnListGrid::DeleteRow(int row)
{
    if (row < 0 || row >= GetNumberRows())
        return;
    DeleteRows(row);
    FitRowLabels();
}

bool TwoColumnListGrid::IsChosen(int row) const
{
    return row >= 0 && row < GetNumberRows() && IsSelection();
}

void TwoColumnListGrid::CommitEdit()
{
    SaveEditControlValue();
    DisableCellEditControl();
}

void TwoColumnListGrid::FitRowLabels()
{
    // The labels hold the widest row number.
    const wxString widest = wxString::Format("%d", GetNumberRows());
    SetRowLabelSize(std::max(FromDIP(20), GetTextExtent(widest).x + FromDIP(10)));
}
