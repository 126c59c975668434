/*
 * Puts two named columns on the text grid and turns its rows into name and content pairs and back,
 * writing through SetRow and reading through Cells, which ends an open edit first.
 */
#include "common/TwoColumnListGrid.h"

#include "common/TextListModel.h"

TwoColumnListGrid::TwoColumnListGrid(wxWindow* parent, const wxSize& size, const wxString& nameLabel,
                                     const wxString& contentLabel)
    : TextListGrid(parent, size, 2)
{
    SetColLabelValue(NameColumn, nameLabel);
    SetColLabelValue(ContentColumn, contentLabel);
}

void TwoColumnListGrid::SetRows(const std::vector<TwoColumnList::Row>& rows)
{
    DeleteAllRows();
    AppendRows(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        SetRow(static_cast<int>(i), rows[i].name, rows[i].content);
    // DeleteAllRows sized the labels for no rows, so they are fitted again.
    FitRowLabels();
}

std::vector<TwoColumnList::Row> TwoColumnListGrid::Rows()
{
    const TextListModel& model = Cells();
    std::vector<TwoColumnList::Row> rows;
    for (int row = 0; row < model.RowCount(); ++row)
        rows.push_back({model.Cell(row, NameColumn), model.Cell(row, ContentColumn)});
    return rows;
}

int TwoColumnListGrid::AppendRow(const wxString& name, const wxString& content)
{
    AppendRows(1);
    // Rows count from 0: with 4 rows before, the new one is row 4.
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
