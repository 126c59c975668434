// The day view's commands: opening an entry in the editor, reloading,
// searching, printing and the settings.
#include "viewers/P_ViewDiary.h"

#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"
#include "viewers/HtmlWindow.h"
#include "viewers/P_SettingViewDiary.h"

#include <wx/html/htmprint.h>

void P_ViewDiary::OnRecordingFixes(wxCommandEvent&)
{
    // A copy, so that adding the second screen's entries leaves screen1Records_ unchanged.
    wxArrayString choices = screen1Records_;
    if (TwoScreens())
        WX_APPEND_ARRAY(choices, screen2Records_);
    if (!OpenForEditing(choices))
        ShowStatus(_("There is no data."));
}

void P_ViewDiary::OnReload(wxCommandEvent&)
{
    // LoadDiary returns early when it finds no diary, so the search and the narrowed date list are
    // reset before it runs.
    EndSearch();
    ShowAllRecords();
    LoadDiary();
    ShowLatestDate();
}

void P_ViewDiary::ApplySearch(const SearchChoice& search, const RecordLines& results)
{
    search_ = search;
    searchResults_ = results;
    // Without results the date list keeps its days, and only the first screen changes.
    if (results.empty()) {
        Screen1()->SetPage(book_.NotFoundPage(index_));
    } else {
        // The order matters: the date list and the latest date are both read from the days that
        // ShowOnly leaves.
        book_.ShowOnly(results);
        FillDateList();
        ShowLatestDate();
    }
    ShowStatus(wxString::Format(_("Number of searches: %d"), static_cast<int>(results.size())));
}

void P_ViewDiary::OnSimpleSearch(wxCommandEvent&)
{
    // The search runs over book_.records rather than the last results, so a second search does not
    // narrow the first.
    HtmlViewSimpleSearch dialog(search_, book_.records, this);
    dialog.ShowModal();
    if (dialog.resultFlag)
        ApplySearch(dialog.Choice(), dialog.results);
}

void P_ViewDiary::OnAdvancedSearch(wxCommandEvent&)
{
    HtmlViewDetailedSearch dialog(search_, book_.records, this);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    ApplySearch(dialog.Choice(), dialog.results);
    // The dialog may have saved searches.
    ReloadSavedSearches();
}

void P_ViewDiary::OnSavedSearch(wxCommandEvent& event)
{
    const wxString criteria = SavedSearchCriteria(event.GetSelection());
    // A selection without criteria leaves the current view alone.
    if (criteria.empty())
        return;
    ApplySearch(criteria, index_.ApplySearchCriteria(diaryFolder_, criteria, book_.records));
}

void P_ViewDiary::OnClearSearch(wxCommandEvent&)
{
    ShowAllRecords();
    EndSearch();
}

void P_ViewDiary::OnExport(wxCommandEvent&)
{
    ExportEntries(book_.records);
}

void P_ViewDiary::OnPageSetup(wxCommandEvent&)
{
    Printer()->PageSetup();
}

void P_ViewDiary::OnPrintPreview(wxCommandEvent&)
{
    // Printing takes the first screen's page, also when two screens are on.
    PrintPage(page1_, true);
}

void P_ViewDiary::OnPrint(wxCommandEvent&)
{
    PrintPage(page1_, false);
}

void P_ViewDiary::OnSetting(wxCommandEvent&)
{
    P_SettingViewDiary dialog(this);
    if (!RunSettings(dialog))
        return;
    EndSearch();
    ShowAllRecords();
    LoadDiary();
    // The resets match those of OnReload, but the view returns to the picker's date instead of the
    // latest one.
    ShowPickedDate();
}
