// The chronological view's commands: opening an entry in the editor,
// reloading, searching, printing and the settings.
#include "viewers/P_ViewToki.h"

#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"
#include "viewers/HtmlWindow.h"
#include "viewers/P_SettingViewToki.h"

#include <wx/datectrl.h>
#include <wx/html/htmprint.h>
#include <wx/msgdlg.h>

#include <algorithm>

void P_ViewToki::OnRecordingFixes(wxCommandEvent&)
{
    // The choices are a copy, so adding the second screen's records leaves screen1Records_ as it
    // was.
    wxArrayString choices = screen1Records_;
    if (TwoScreens())
        WX_APPEND_ARRAY(choices, screen2Records_);
    if (!OpenForEditing(choices))
        wxMessageBox(_("There is no data."), _("Message"), wxOK | wxCENTRE, this);
}

void P_ViewToki::OnReload(wxCommandEvent& event)
{
    // The search ends before the diary is read, so pages_ has the length and dates of the whole
    // list again when LoadDiary starts.
    OnClearSearch(event);
    LoadDiary();
}

// With results the view shows the first of them (`latest`: the latest page
// of them); without, the not-found page, and the rest stays.
void P_ViewToki::ApplySearch(const SearchChoice& search, const RecordLines& results, bool latest)
{
    // The search and its results are stored even when nothing was found. The list length is then
    // 0, so PageAt gives no entries for either screen, while the starts and the date table stay.
    search_ = search;
    searchResults_ = results;
    pages_.SetLength(results.size());
    if (results.empty()) {
        Screen1()->SetPage(index_.RenderMessagePage(_("The target was not found."), read_.viewSettings));
    } else {
        // The table's places are positions in the results, so a date looked up during a search
        // leads to a result and not to a place in the whole diary.
        pages_.BuildDateTable(results);
        ShowDateTable();
        if (latest) {
            // The date picker goes to the last date found.
            wxDateTime last;
            if (index_.TryParseDateTime(pages_.LastDate(), last))
                DatePicker()->SetValue(last);
            // With 12 results, 5 a page, 100 records and starts 0 and 5, LatestPage puts screen 1
            // at 7 and screen 2 at 12, which is past the end. With two screens both then go back
            // one page, to 2 and 7, so together they show the last ten results.
            pages_.LatestPage(read_.records.size());
            if (TwoScreens())
                pages_.SetStarts(std::max(0L, pages_.Start1() - pages_.Step()),
                                 std::max(pages_.Step(), pages_.Start2() - pages_.Step()));
        } else {
            pages_.FirstPage();
        }
        ShowScreens();
    }
    ShowStatus(wxString::Format(_("Number of searches: %d"), static_cast<int>(results.size())));
}

void P_ViewToki::OnSimpleSearch(wxCommandEvent&)
{
    HtmlViewSimpleSearch dialog(search_, read_.records, this);
    dialog.ShowModal();
    if (dialog.resultFlag)
        ApplySearch(dialog.Choice(), dialog.results, false);
}

void P_ViewToki::OnAdvancedSearch(wxCommandEvent&)
{
    HtmlViewDetailedSearch dialog(search_, read_.records, this);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    ApplySearch(dialog.Choice(), dialog.results, false);
    ReloadSavedSearches();
}

void P_ViewToki::OnSavedSearch(wxCommandEvent& event)
{
    const wxString criteria = SavedSearchCriteria(event.GetSelection());
    // A saved search opens at its latest results, while the two search dialogs open at the first.
    // Empty criteria leave the view as it is.
    if (!criteria.empty())
        ApplySearch(criteria, index_.ApplySearchCriteria(diaryFolder_, criteria, read_.records), true);
}

void P_ViewToki::OnClearSearch(wxCommandEvent&)
{
    // Only the length and the date table are set back here. The starts stay, and the screens are
    // not drawn by this method.
    EndSearch();
    pages_.SetLength(read_.records.size());
    pages_.BuildDateTable(read_.records);
    ShowDateTable();
}

void P_ViewToki::OnExport(wxCommandEvent&)
{
    // The export takes all the records read, also while a search is on.
    ExportEntries(read_.records);
}

void P_ViewToki::OnPageSetup(wxCommandEvent&)
{
    Printer()->PageSetup();
}

// Nothing is printed while there are no entries to print.
void P_ViewToki::PrintEntries(bool wholeList, bool preview)
{
    wxArrayString lines;
    // Only RenderPage fills `lines`, so the whole list needs its own test for entries below. A
    // single page is the one from screen 1's start, with one or two screens.
    const wxString page = wholeList ? RenderWholeList() : RenderPage(pages_.Start1(), lines);
    if (wholeList ? !Active().empty() : !lines.empty())
        PrintPage(page, preview);
}

void P_ViewToki::OnPrintPreviewAll(wxCommandEvent&)
{
    PrintEntries(true, true);
}

void P_ViewToki::OnPrintAll(wxCommandEvent&)
{
    PrintEntries(true, false);
}

void P_ViewToki::OnPrintPreview(wxCommandEvent&)
{
    PrintEntries(false, true);
}

void P_ViewToki::OnPrint(wxCommandEvent&)
{
    PrintEntries(false, false);
}

void P_ViewToki::OnSetting(wxCommandEvent& event)
{
    P_SettingViewToki dialog(this);
    if (!RunSettings(dialog))
        return;
    OnClearSearch(event);
    LoadDiary();
}
