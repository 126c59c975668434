// The day view's commands: opening an entry in the editor, reloading,
// searching, printing and the settings.
#include "viewers/P_ViewDiary.h"

#include "common/CurrentFrameSize.h"
#include "common/EditModeGuard.h"
#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"
#include "editor/P_QuenvarMemo.h"
#include "viewers/HtmlWindow.h"
#include "viewers/MemoSingleSelect.h"
#include "viewers/P_SettingViewDiary.h"

#include <wx/html/htmprint.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>

void P_ViewDiary::OnRecordingFixes(wxCommandEvent&)
{
    if (EditModeGuard::IsBatchEditorOpen()) {
        wxMessageBox(_("Close [Edit] mode"), _("Message"), wxOK | wxCENTRE);
        return;
    }
    ShowStatus(wxString());
    wxArrayString choices = screen1Records_;
    if (twoScreens_)
        WX_APPEND_ARRAY(choices, screen2Records_);
    if (choices.empty()) {
        ShowStatus(_("There is no data."));
        return;
    }
    wxString chosen = choices[0];
    if (choices.size() > 1) {
        MemoSingleSelect chooser(choices, this);
        chooser.ShowModal();
        if (!chooser.resultFlag)
            return;
        chosen = chooser.resultLine;
    }
    // The entry as stored now: gone when it was deleted or its time changed
    // since the view read it.
    wxString stored;
    if (!index_.FindStoredEntry(chosen, stored))
        return;
    if (auto* open = dynamic_cast<P_QuenvarMemo*>(editorSlot_.Get()))
        open->EditRecord(stored);
    editorSlot_.ShowOrCreate([this, &stored] {
        auto* editor = new P_QuenvarMemo(this);
        editor->EditRecord(stored);
        return editor;
    });
}

void P_ViewDiary::EndSearch()
{
    criteria_.clear();
    searchList_->SetSelection(wxNOT_FOUND);
    ShowStatus(_("Has been deleted the search criteria"));
}

void P_ViewDiary::OnReload(wxCommandEvent&)
{
    EndSearch();
    ShowAllRecords();
    LoadDiary();
    ShowLatestDate();
}

void P_ViewDiary::ApplySearch(const wxString& criteria, const wxArrayString& results)
{
    criteria_ = criteria;
    searchResults_ = results;
    if (results.empty()) {
        screen1_->SetPage(book_.NotFoundPage(index_));
    } else {
        book_.Activate(results);
        FillDateList();
        ShowLatestDate();
    }
    ShowStatus(wxString::Format(_("Number of searches: %d"), static_cast<int>(results.size())));
}

void P_ViewDiary::OnSimpleSearch(wxCommandEvent&)
{
    HtmlViewSimpleSearch dialog(criteria_, book_.records, this);
    dialog.ShowModal();
    if (dialog.resultFlag)
        ApplySearch(dialog.criteria, dialog.results);
}

void P_ViewDiary::OnAdvancedSearch(wxCommandEvent&)
{
    HtmlViewDetailedSearch dialog(criteria_, book_.records, this);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    ApplySearch(dialog.criteria, dialog.results);
    // The dialog may have saved searches.
    ReloadSavedSearches();
}

void P_ViewDiary::OnSavedSearch(wxCommandEvent& event)
{
    const int k = event.GetSelection();
    if (k < 0 || k >= static_cast<int>(savedSearchCriteria_.size()) || savedSearchCriteria_[k].empty())
        return;
    const wxString criteria = savedSearchCriteria_[k];
    ApplySearch(criteria, index_.ApplySearchCriteria(diaryFolder_, criteria, book_.records));
}

void P_ViewDiary::OnClearSearch(wxCommandEvent&)
{
    ShowAllRecords();
    EndSearch();
}

void P_ViewDiary::OnPageSetup(wxCommandEvent&)
{
    printer_->PageSetup();
}

void P_ViewDiary::OnPrintPreview(wxCommandEvent&)
{
    if (!page1_.empty())
        printer_->PreviewText(page1_);
}

void P_ViewDiary::OnPrint(wxCommandEvent&)
{
    if (!page1_.empty())
        printer_->PrintText(page1_);
}

void P_ViewDiary::OnSetting(wxCommandEvent&)
{
    wxArrayString lines = index_.ReadSettingLines();
    CurrentFrameSize::AddLines(lines, GetSize());
    P_SettingViewDiary dialog(this);
    dialog.LoadSettingLines(lines);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    EndSearch();
    ShowAllRecords();
    if (!index_.WriteSettingLines(dialog.resultLines))
        wxMessageBox(_("The settings could not be saved."), _("Message"), wxOK | wxCENTRE);
    LoadDiary();
    ShowPickedDate();
}
