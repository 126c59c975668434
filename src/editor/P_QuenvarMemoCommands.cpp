// The editor's commands that open a picker, an editor or a file and bring
// the result into the entry.
#include "editor/P_QuenvarMemo.h"

#include "common/CurrentFrameSize.h"
#include "designio/P_DesignEditer.h"
#include "editor/A_FiniteEditor.h"
#include "editor/A_KeywordEditor.h"
#include "editor/A_MemoFinite.h"
#include "editor/A_QuenvarMemoSetting.h"
#include "editor/MemoFields.h"
#include "editor/MemoOpenText.h"
#include "model/HyperlinkField.h"
#include "model/KeywordField.h"
#include "viewers/P_MultiViewer.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

// Cancelling leaves both link fields as they were. The chooser opens in the process's working
// directory.
void P_QuenvarMemo::OnOpenLinkFile(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Appoint a file for hyperlinks"), wxGetCwd(), wxString(), "ALL file (*.*)|*.*",
                        wxFD_OPEN);
    if (dialog.ShowModal() == wxID_OK)
        LinkFile(dialog.GetPath());
}

// Sets both fields, replacing any name typed before. The name is what follows the last slash: a
// link ending in /trip/map.pdf is named map.pdf.
void P_QuenvarMemo::LinkFile(const wxString& chosen)
{
    const wxString link = HyperlinkField::FileTarget(chosen, index_.separatorText);
    linkPointField_->SetValue(link);
    linkNameField_->SetValue(link.AfterLast('/'));
}

// Asks only when there is diary text to lose; with an empty diary ClearTextFields runs at once.
void P_QuenvarMemo::OnClearText(wxCommandEvent&)
{
    if (!diaryField_->IsEmpty()) {
        wxMessageDialog ask(this, _("Delete the sentence. Are you ready?"), _("Attention"), wxOK | wxCANCEL);
        if (ask.ShowModal() != wxID_OK)
            return;
    }
    ClearTextFields();
}

void P_QuenvarMemo::OnFixedPhrase(wxCommandEvent&)
{
    A_MemoFinite picker(this);
    picker.ShowModal();
    if (!picker.resultFlag)
        return;
    // The phrase goes to the end of the diary text, wherever the cursor was. Appending can scroll
    // the box to its end, so ShowPosition(0) brings the start back into view.
    diaryField_->AppendText(picker.resultText);
    diaryField_->ShowPosition(0);
}

// Nothing is read back: OnFixedPhrase makes a new picker for each use, and the entry itself does
// not change here.
void P_QuenvarMemo::OnFixedPhraseEditor(wxCommandEvent&)
{
    A_FiniteEditor editor(this);
    editor.ShowModal();
}

// The new list replaces the old one; the keywords the entry had chosen stay
// chosen wherever they still are in the list.
void P_QuenvarMemo::OnKeywordEditor(wxCommandEvent&)
{
    A_KeywordEditor editor(this);
    editor.ShowModal();
    if (!editor.resultFlag)
        return;
    // The chosen words must be saved before keywords_ is replaced, because SelectedKeywords looks
    // them up there by row. Set then clears the selection, so it is restored by word: "trip"
    // chosen at row 2 is found again at row 0 if the new list starts with it.
    const wxString chosen = KeywordField::Join(SelectedKeywords());
    keywords_ = editor.keywordLines;
    keywordListBox_->Set(keywords_);
    SelectKeywords(MemoFields::SelectKeywords(keywords_, chosen));
}

// A design stored as the current setting changes the view settings the
// editor's preview draws with.
void P_QuenvarMemo::OnDesignEditor(wxCommandEvent&)
{
    P_DesignEditer editor(this);
    editor.ShowModal();
    if (!editor.resultFlag)
        return;
    // Reads the stored lines afresh; RefreshPreview, run after this command, passes them to the
    // viewer. The entry's own keywords, size and position are left alone.
    settingLines_ = index_.ReadSettingLines();
    ParseSettings(settingLines_);
}

void P_QuenvarMemo::OnOpenText(wxCommandEvent&)
{
    wxFileDialog dialog(this, settings_.textEncoding + _("Open the text"), wxGetCwd(), wxString(),
                        "TEXT files (*.txt)|*.txt|All files (*.*)|*.*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        OpenTextFile(dialog.GetPath());
}

// Replaces the whole diary text without asking. The file is tested before the text is touched, so
// a missing or unreadable one leaves the diary as it was.
bool P_QuenvarMemo::OpenTextFile(const wxString& path)
{
    if (!wxFileExists(path) || !wxIsReadable(path)) {
        SetStatusText(_("Can not open a text"), 0);
        return false;
    }
    diaryField_->SetValue(
        MemoOpenText::Join(index_.ReadTextLines(path, MemoOpenText::EncodingOf(settings_.textEncoding))));
    SetStatusText(_("Opened the text"), 0);
    return true;
}

void P_QuenvarMemo::OnSetting(wxCommandEvent&)
{
    // The dialog works on a copy with the window's present size added, so cancelling leaves
    // settingLines_ unchanged.
    wxArrayString lines = settingLines_;
    CurrentFrameSize::AddLines(lines, GetSize());
    A_QuenvarMemoSetting dialog(this);
    dialog.LoadSettings(lines);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    settingLines_ = dialog.resultLines;
    // Comes before the steps below, which read settings_. They act on the entry now open: its
    // keywords, picture position and picture size give way to the start values.
    ParseSettings(settingLines_);
    // The portrait stands in the photo area only while the entry has no
    // picture of its own.
    if (!entry_.ShowsOwnPicture())
        ApplyPortraitRule();
    SelectStartKeywords();
    picture_.Ask(settings_.startImagePosition);
    // Shows the position picture_ reports after Ask, not the setting's text, so the radio buttons
    // agree with what the entry holds.
    SelectPositionRadio(picture_.Position());
    SetImageSize(settings_.startImageSize);
}

P_MultiViewer* P_QuenvarMemo::Preview() const
{
    return dynamic_cast<P_MultiViewer*>(previewSlot_.Get());
}

// Builds the window on first use and reuses it while open, adding one page per call. The viewer is
// made as a child of this editor and so closes with it.
void P_QuenvarMemo::OnPreview(wxCommandEvent&)
{
    const wxString record = BuildPreviewRecord();
    auto* viewer = static_cast<P_MultiViewer*>(previewSlot_.ShowOrCreate([this] { return new P_MultiViewer(this); }));
    viewer->AddPage(wxArrayString(1, record), index_.ListViewSettingLines(settingLines_));
}

// Called on every text event, so the record is built only when a preview is open.
void P_QuenvarMemo::RefreshPreview()
{
    if (P_MultiViewer* viewer = Preview())
        viewer->AddPage(wxArrayString(1, BuildPreviewRecord()), index_.ListViewSettingLines(settingLines_));
}
