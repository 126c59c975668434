// The batch editor's commands on its rows: Sort, the label clicks and the
// cell right click.
#include "batch/PX_Edit.h"

#include "batch/BatchGridTable.h"
#include "batch/BatchSort.h"
#include "editor/P_QuenvarMemo.h"

#include <wx/grid.h>
#include <wx/radiobut.h>

void PX_Edit::OnSort(wxCommandEvent&)
{
    CommitCellEdit();
    const std::vector<BatchRow>& rows = table_->Rows();
    const std::vector<size_t> order =
        BatchSort::Order(rows, sortById_->GetValue() ? BatchSort::By::Id : BatchSort::By::Date);
    std::vector<BatchRow> sorted;
    sorted.reserve(order.size());
    for (const size_t from : order)
        sorted.push_back(rows[from]);
    table_->ReplaceRows(std::move(sorted));
    MarkDataEdited(true);
}

void PX_Edit::OnLabelClick(wxGridEvent&)
{
    // Consumed: a click on a label selects nothing.
}

void PX_Edit::OnLabelDoubleClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    if (row < 0 || row >= RowCount())
        return;
    CommitCellEdit();
    auto* editor = new P_QuenvarMemo(this);
    editor->EditRecord(RowRecordLine(row));
    editor->Show(true);
}

void PX_Edit::OnCellRightClick(wxGridEvent& event)
{
    if (cellRightClick_)
        cellRightClick_(event);
}

