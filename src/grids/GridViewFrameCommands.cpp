// The grid views' shared commands: the searches, reloading, the settings
// and the cell clicks.
#include "grids/GridViewFrame.h"

#include "common/CurrentFrameSize.h"
#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"
#include "grids/GridSettingDialog.h"
#include "grids/P_ViewOneCleckSearch.h"

#include <wx/grid.h>

// Close() sends a close event instead of destroying the frame, so a close handler can still
// refuse.
void GridViewFrame::OnEnd(wxCommandEvent&)
{
    Close();
}

// An empty result changes neither searchResults_ nor searching_, so a search that finds nothing
// leaves the grid as it was, even when that was an earlier search's results.
void GridViewFrame::ShowResults(const RecordLines& results)
{
    if (results.empty()) {
        ShowStatus(_("The target was not found."));
        return;
    }
    // Both are set before Redraw, because ShownList() gives searchResults_ only while searching_
    // is true.
    searchResults_ = results;
    searching_ = true;
    Redraw();
    // TRANSLATORS: %d is the number of entries found.
    ShowStatus(wxString::Format(_("Number of searches: %d"), static_cast<int>(results.size())));
}

void GridViewFrame::RunSearch(SearchDialog& dialog)
{
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    // Stored even when the results turn out empty, so the next search dialog starts from what was
    // last tried.
    search_ = dialog.Choice();
    ShowResults(dialog.results);
}

void GridViewFrame::OnSimpleSearch(wxCommandEvent&)
{
    HtmlViewSimpleSearch dialog(search_, allRecords_, this);
    RunSearch(dialog);
}

void GridViewFrame::OnAdvancedSearch(wxCommandEvent&)
{
    HtmlViewDetailedSearch dialog(search_, allRecords_, this);
    RunSearch(dialog);
}

void GridViewFrame::OnOneClickSearch(wxCommandEvent&)
{
    P_ViewOneCleckSearch chooser(this);
    chooser.LoadSearchList(index_.ReadSearchList(diaryFolder_));
    chooser.ShowModal();
    if (!chooser.resultFlag)
        return;
    const RecordLines results = index_.ApplySearchCriteria(diaryFolder_, chooser.resultText, allRecords_);
    // Here the choice is kept only when records matched, and before ShowResults, so search_ is
    // already the new one when the grid is redrawn.
    if (!results.empty())
        search_ = SearchChoice(chooser.resultText);
    ShowResults(results);
}

void GridViewFrame::OnClearSearch(wxCommandEvent&)
{
    ShowAllRecords();
    ShowStatus(_("Has been deleted the search criteria"));
}

void GridViewFrame::OnUpdateDiary(wxCommandEvent&)
{
    LoadDiary();
}

// Does nothing unless a view overrides it.
void GridViewFrame::OnFullYearCompression(wxCommandEvent&) {}

void GridViewFrame::OnSetting(wxCommandEvent&)
{
    // Stores the text of an open cell editor and closes it before the modal dialog takes over.
    grid_->SaveEditControlValue();
    grid_->DisableCellEditControl();
    // A copy, so cancelling the dialog leaves dialogSettings_ without the size lines added below.
    wxArrayString lines = dialogSettings_;
    CurrentFrameSize::AddLines(lines, GetSize());
    const std::unique_ptr<GridSettingDialog> dialog = MakeSettingDialog();
    dialog->LoadSettingLines(lines);
    dialog->ShowModal();
    if (!dialog->resultFlag)
        return;
    const wxArrayString result = dialog->resultLines;
    dialogSettings_ = result;
    // The new lines are applied even if this write fails. The failure is reported last, so that no
    // status text from the reload can replace it.
    const bool written = index_.WriteSettingLines(result);
    ApplySettingLines(result);
    LoadDiary();
    if (!written)
        ShowStatus(_("The settings could not be saved; they hold until the window closes."));
}

void GridViewFrame::OnCellLeftClick(wxGridEvent& event)
{
    RunCellAction(event.GetRow(), event.GetCol(), true);
}

void GridViewFrame::OnCellRightClick(wxGridEvent& event)
{
    RunCellAction(event.GetRow(), event.GetCol(), false);
}
