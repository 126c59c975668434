// The batch editor's year and month lists and the loading of their rows.
#include "batch/PX_Edit.h"

#include "batch/BatchGridTable.h"
#include "batch/BatchLoad.h"
#include "batch/BatchMonthLists.h"

#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/radiobut.h>

#include <vector>

// Reads the settings and the diary's file list from disk anew, so it also serves after a save that
// made or emptied month files. Set() drops the selection of both boxes, so ShowLoadInLists has to
// run afterwards to bring it back.
void PX_Edit::ListMonths()
{
    lists_ = std::make_unique<BatchMonthLists>(index_.ListDataFiles(index_.ReadSettingLines()));
    const wxArrayString& files = lists_->MonthFiles();
    const std::vector<size_t> counts = index_.CountRecordLines(files);
    for (size_t i = 0; i < files.size(); ++i)
        lists_->SetRecordCount(i, static_cast<int>(counts[i]));
    monthList_->Set(lists_->MonthEntries(language_));
    yearList_->Set(lists_->YearEntries(language_));
}

void PX_Edit::FillLists()
{
    SetStatusMessage(wxString());
    ListMonths();
    diaryUnit_->SetValue(true);
    sortById_->SetValue(true);
    if (lists_->MonthFiles().empty())
        return;
    // The last month in the list is the one shown at first. A diary without month files has
    // returned above, as back() needs an entry.
    ChooseLoad(false, lists_->MonthFiles().back());
}

bool PX_Edit::ChooseLoad(bool yearMode, const wxString& key)
{
    // Asked before the mode and key change, because a Yes saves the present rows by singleFile_,
    // loadKey_ and loadedFiles_. On a refusal the box already shows the entry just clicked, so it
    // is set back to what is still loaded.
    if (!ConfirmUnsavedEdits(false)) {
        ShowLoadInLists();
        return false;
    }
    singleFile_ = !yearMode;
    SetStatusText(yearMode ? _("Year") : _("Month"), ModeField);
    loadKey_ = key;
    LoadRecords(key);
    ShowLoadInLists();
    return true;
}

namespace {

// GTK's combo box keeps showing the old entry's text after its selection
// is cleared, so the text goes too.
void ShowSelection(wxComboBox* list, int position)
{
    list->SetSelection(position);
    if (position == wxNOT_FOUND)
        list->ChangeValue(wxString());
}

}  // namespace

void PX_Edit::ShowLoadInLists()
{
    // At most one list shows a selection. With a year loaded, month is wxNOT_FOUND and the month
    // box goes blank; with a month loaded, the year box does.
    const int month = singleFile_ ? lists_->MonthFiles().Index(loadKey_) : wxNOT_FOUND;
    const int year = !singleFile_ && !loadKey_.empty() ? lists_->Years().Index(loadKey_) : wxNOT_FOUND;
    ShowSelection(monthList_, month);
    ShowSelection(yearList_, year);
}

void PX_Edit::LoadRecords(const wxString& key)
{
    SetStatusMessage(wxString());
    // An open cell editor is closed while its row still exists; later it would write into a row of
    // the new load.
    CommitCellEdit();
    grid_->ClearSelection();
    // In single-file mode the key is itself the month file name; otherwise it is a year that
    // stands for several files. ChooseLoad therefore sets singleFile_ before calling this.
    loadedFiles_ = singleFile_ ? wxArrayString(1, key) : lists_->FilesOfYear(key);
    BatchLoad load = BatchLoad::Read(model_, loadedFiles_);
    readLines_ = std::move(load.readLines);
    loadedRowCount_ = static_cast<int>(load.rows.size());
    // Search and replace marks belong to the rows they were made on.
    table_->ClearMarks();
    table_->ReplaceRows(std::move(load.rows));
}

bool PX_Edit::ChooseYear(int position)
{
    // A position of wxNOT_FOUND (-1) ends here and loads nothing.
    if (position < 0 || static_cast<size_t>(position) >= lists_->Years().size())
        return false;
    return ChooseLoad(true, lists_->Years()[position]);
}

bool PX_Edit::ChooseMonth(int position)
{
    if (position < 0 || static_cast<size_t>(position) >= lists_->MonthFiles().size())
        return false;
    return ChooseLoad(false, lists_->MonthFiles()[position]);
}

void PX_Edit::OnYearSelected(wxCommandEvent& event)
{
    ChooseYear(event.GetSelection());
}

void PX_Edit::OnMonthSelected(wxCommandEvent& event)
{
    ChooseMonth(event.GetSelection());
}
