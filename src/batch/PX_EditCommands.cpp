// The batch editor's commands on its rows: Sort, the label clicks, the
// cell right click and moving a row's pictures to a new date.
#include "batch/PX_Edit.h"

#include "batch/BatchGridTable.h"
#include "batch/BatchSort.h"
#include "editor/P_QuenvarMemo.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/log.h>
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

void PX_Edit::RenameRowImages(int row, const wxString& id, const wxString& newTime, const wxString& yearText)
{
    if (row < 0 || row >= RowCount())
        return;
    CommitCellEdit();
    const wxString folder = index_.GetImageFolder(yearText);
    const wxString newYear = newTime.Left(4);
    if (folder.empty())
        return;
    for (const int column : {BatchRow::Image, BatchRow::ImageOrg}) {
        const wxString name = Row(row).Cell(column);
        if (name.empty() || name.Contains(index_.separatorText) || !wxFileExists(folder + name))
            continue;
        const wxString target = column == BatchRow::Image ? index_.BuildLinImagePath(id, newTime, name)
                                                          : index_.BuildOrgImagePath(id, newTime, name);
        if (target.empty())
            continue;
        // MakeFolder makes the folder before the last separator.
        index_.MakeFolder(index_.GetYearFolderPath(newYear) + index_.separatorText);
        index_.MakeFolder(index_.GetYearImageFolderPath(newYear) + index_.separatorText);
        wxLogNull quiet;
        if (!wxRenameFile(folder + name, target, true))
            continue;
        SetCell(row, column, wxFileName(target).GetFullName().Lower());
        imageRemoved_ = true;
    }
}
