// The entry of the editor: its states, loading, saving and deleting.
#include "editor/P_QuenvarMemo.h"

#include "common/EditModeGuard.h"
#include "services/EntrySaveFailureText.h"
#include "services/FileRefusalText.h"
#include "services/UnfinishedSaveText.h"
#include "common/PicturePlacementBox.h"
#include "editor/EditDateTime.h"
#include "editor/MemoEmoji.h"
#include "editor/MemoFields.h"
#include "editor/MemoWeather.h"
#include "model/EntryFieldKeys.h"
#include "model/FieldText.h"
#include "model/HyperlinkField.h"
#include "model/KeywordField.h"

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Builds the label from the clock for an entry at now, else from the entry's stored time text.
// Time text that does not parse is shown as it stands, so the label still says something. A
// weather code adds a second line with its name. Call this after any change to the time or to
// weatherCode_.
void P_QuenvarMemo::ShowDateLabel()
{
    const wxDateTime time = entry_.IsAtNow() ? wxDateTime::Now() : index_.ToDateTime(entry_.TimeText());
    wxString label = time.IsValid() ? index_.FormatDateLabel(time, settings_.language) : entry_.TimeText();
    if (!weatherCode_.empty())
        label << "\n" << index_.GetWeatherName(weatherCode_);
    // An unchanged text skips the layout pass below, which would move the parent's other controls
    // for nothing.
    if (label == dateLabel_->GetLabel())
        return;
    dateLabel_->SetLabel(label);
    // A label that keeps its size leaves its best size as it was.
    dateLabel_->InvalidateBestSize();
    dateLabel_->GetParent()->Layout();
}

void P_QuenvarMemo::ClearTextFields()
{
    for (wxTextCtrl* field : {diaryField_, themeField_, linkNameField_, linkPointField_})
        field->Clear();
}

// Puts the start values of settings_ into the controls and drops the picture. It touches neither
// the entry's time nor the saved state: each caller runs MarkSaved afterwards, or the start text
// itself would count as an unsaved change.
void P_QuenvarMemo::ResetEntry()
{
    weatherCode_.clear();
    themeField_->SetValue(settings_.startTitle);
    diaryField_->SetValue(settings_.startText);
    // The position is asked for before the size is set, because SetImageSize applies the position
    // rule to whatever position picture_ holds by then.
    picture_.Ask(settings_.startImagePosition);
    SelectPositionRadio(picture_.Position());
    SetImageSize(settings_.startImageSize);
    ClearPhoto();
    linkNameField_->Clear();
    linkPointField_->Clear();
}

// Opens either a new entry or a stored record. `when` counts only for a new one, and an invalid
// date is passed on as an empty time. MarkSaved comes last, so that the values just filled in
// become the state later edits are compared with.
void P_QuenvarMemo::SetEntry(bool isNew, const wxDateTime& when, const wxString& recordLine)
{
    if (isNew)
        entry_.StartNewAt(when.IsValid() ? index_.FormatRecordTime(when) : wxString(), recordLine);
    ClearTextFields();
    ClearPhoto();
    if (isNew)
        ResetEntry();
    else
        LoadRecord(recordLine);
    ShowDateLabel();
    MarkSaved();
}

void P_QuenvarMemo::EditRecord(const wxString& recordLine)
{
    SetEntry(false, index_.ToDateTime(index_.GetRecordField(recordLine, EntryFieldKeys::Time)), recordLine);
}

// Fills the window from one record line. OpenStored runs first because the date label and the
// picture loading below both read entry_, and the weather code is set before the label that names
// it. The saved state is left to the caller, SetEntry.
void P_QuenvarMemo::LoadRecord(const wxString& recordLine)
{
    const wxString time = index_.GetRecordField(recordLine, EntryFieldKeys::Time);
    entry_.OpenStored(recordLine, index_.GetRecordField(recordLine, EntryFieldKeys::Id), time);
    weatherCode_ = index_.GetRecordField(recordLine, EntryFieldKeys::Weather);
    ShowDateLabel();

    themeField_->SetValue(index_.GetRecordField(recordLine, EntryFieldKeys::Theme));
    // The diary is the one field written through EncodeLineBreaks, and it is read with
    // GetRecordFieldText where the others use GetRecordField.
    diaryField_->SetValue(index_.GetRecordFieldText(recordLine, EntryFieldKeys::Diary));
    SelectKeywords(MemoFields::SelectKeywords(keywords_, index_.GetRecordField(recordLine, EntryFieldKeys::Keyword)));
    linkNameField_->Clear();
    linkPointField_->Clear();
    const wxString link = index_.GetRecordField(recordLine, EntryFieldKeys::Hyperlink);
    if (!link.empty()) {
        const HyperlinkField parsed = HyperlinkField::Parse(link);
        linkNameField_->SetValue(parsed.name);
        linkPointField_->SetValue(parsed.target);
    }
    LoadRecordPicture(time, index_.GetRecordField(recordLine, EntryFieldKeys::Position), index_.GetRecordField(recordLine, EntryFieldKeys::Image),
                      index_.GetRecordField(recordLine, EntryFieldKeys::ImageOrg));
}

// The one list of what the user can edit as fields. BuildRecord, ControlsText and MakeDraft all
// start from it, so a line added here reaches the preview, the check for unsaved changes and the
// save together. The id, the time and the picture names are left out, since they do not come from
// these controls.
wxArrayString P_QuenvarMemo::ContentFieldLines() const
{
    using namespace EntryFieldKeys;
    wxArrayString lines;
    lines.Add(Line(Weather, weatherCode_));
    lines.Add(Line(Theme, FieldText::CleanOneLine(themeField_->GetValue())));
    lines.Add(Line(Diary, FieldText::EncodeLineBreaks(diaryField_->GetValue())));
    lines.Add(Line(Keyword, KeywordField::Join(SelectedKeywords())));
    lines.Add(Line(Position, placement_->Position()));
    lines.Add(Line(Hyperlink, HyperlinkField::Build(linkNameField_->GetValue(), linkPointField_->GetValue())));
    return lines;
}

wxString P_QuenvarMemo::BuildRecord(const wxString& id, const wxString& time, const wxString& imageName,
                                    const wxString& imageOrgName)
{
    wxArrayString lines = ContentFieldLines();
    using namespace EntryFieldKeys;
    lines.Add(Line(Id, id));
    lines.Add(Line(Time, time));
    lines.Add(Line(Image, imageName));
    lines.Add(Line(ImageOrg, imageOrgName));
    return index_.BuildRecordLine(lines);
}

void P_QuenvarMemo::StartNewEntryAtNow()
{
    entry_.StartAtNow();
    ResetEntry();
    ShowDateLabel();
    MarkSaved();
}

// The text that stands for the state of the controls. The size is no field line, so the box is
// added as typed: changing 300 to 400 makes the text differ even if no other field was touched.
wxString P_QuenvarMemo::ControlsText() const
{
    wxString text;
    for (const wxString& line : ContentFieldLines())
        text << line << '\n';
    return text << photoSizeField_->GetValue();
}

// Takes the present controls as the saved state. Run it after the last control has been filled,
// since anything set later shows up as an unsaved change.
void P_QuenvarMemo::MarkSaved()
{
    entry_.MarkSaved(ControlsText());
}

bool P_QuenvarMemo::HasUnsavedChanges() const
{
    return entry_.HasUnsavedChanges(ControlsText());
}

// An empty result means the caller may go on: no editor is open, or it holds no changes. Otherwise
// the open editor comes to the front and the reason is returned, for the caller to show.
wxString P_QuenvarMemo::RefuseOtherEntry(P_QuenvarMemo* open)
{
    if (!open || !open->HasUnsavedChanges())
        return wxString();
    open->Raise();
    return _("The editor holds changes that are not saved.");
}

// True means stop, and the user has already been told why, so callers return without a message of
// their own.
bool P_QuenvarMemo::RefusedByBatchEditor()
{
    if (!EditModeGuard::IsBatchEditorOpen())
        return false;
    wxMessageBox(_("Edit Mode has been opened. Can not be saved.\nPlease close the Edit Mode."), _("Memo"),
                 wxOK | wxCENTRE, this);
    return true;
}

// The size box as typed, for a new entry as for a stored one. The box is
// left as it reads while the user may still be typing in it.
void P_QuenvarMemo::TakeTypedImageSize()
{
    picture_.TakeTypedSize(photoSizeField_->GetValue());
    ApplyImagePositionRule();
}

// Once the typing is done, the box shows the size that is used.
void P_QuenvarMemo::SettleTypedImageSize()
{
    TakeTypedImageSize();
    SetImageSize(picture_.Size());
}

// Makes a record line for showing only, so its id is empty. An entry at now takes the clock's time
// at each call. The typed size is taken over first, because it decides whether the preview picture
// must be made again.
wxString P_QuenvarMemo::BuildPreviewRecord()
{
    const wxString time = entry_.IsAtNow() ? index_.FormatRecordTime(wxDateTime::Now()) : entry_.TimeText();
    TakeTypedImageSize();
    const int size = picture_.Size();
    if (entry_.NeedsPreviewCopy(size)) {
        wxString picture;
        wxString copy;
        // A failed rebuild blanks both names, so the record never pairs a new file with a missing
        // one. The blank pair is noted for this size as well.
        if (!index_.RebuildPreviewImage(size, picture, copy, entry_.WorkBase())) {
            picture.clear();
            copy.clear();
        }
        entry_.SetPreviewCopy(size, picture, copy);
    }
    return BuildRecord(wxString(), time, entry_.PreviewCopy(), entry_.PreviewPicture());
}

// The size is settled before the fields are read: settling applies the position rule, which can
// change the position that ContentFieldLines takes from placement_.
EntryDraft P_QuenvarMemo::MakeDraft()
{
    SettleTypedImageSize();
    EntryDraft draft = entry_.Draft(picture_.Size());
    draft.fieldLines = ContentFieldLines();
    return draft;
}

// Stores the entry and then starts a fresh one at now. False means that nothing was stored and the
// controls still hold the user's text. True means the entry is stored, even when a later step is
// still waiting and a warning is shown.
bool P_QuenvarMemo::SaveEntry()
{
    index_.SetDataChangedFlag();
    entryChanged_ = true;
    if (RefusedByBatchEditor())
        return false;
    // Settings are read again before the draft is made, because MakeDraft applies the position
    // rule with settings_.imageSizeFix.
    settingLines_ = index_.ReadSettingLines();
    ParseSettings(settingLines_);

    const bool wasNew = entry_.IsNew();
    const EntrySaveResult result = index_.SaveEntry(MakeDraft());
    if (!result.stored) {
        SetStatusText(_("Can not save!"), 0);
        wxMessageBox(EntrySaveFailureText(result) + "\n\n" +
                         _("The entry was not saved; it stays in the window."),
                     _("Memo"), wxOK | wxICON_WARNING, this);
        return false;
    }
    lastSavedRecordLine_ = result.recordLine;
    // TRANSLATORS: said after the changes of an entry already in the diary are saved.
    const wxString changed = wxGETTEXT_IN_CONTEXT("stored entry", "Change has been applied");
    SetStatusText(result.time + " " + (wasNew ? _("Save completed") : changed), 0);
    RefreshSettings();
    StartNewEntryAtNow();
    // Saved all the same: the window moves on, so saving again adds no copy.
    // The settings written back just now may have finished what waited.
    const UnfinishedStep unfinished = index_.StillWaiting(result.unfinished);
    if (!unfinished.empty())
        wxMessageBox(UnfinishedSaveText(unfinished), _("Memo"), wxOK | wxICON_WARNING, this);
    return true;
}

void P_QuenvarMemo::OnSave(wxCommandEvent&)
{
    SaveEntry();
}

void P_QuenvarMemo::OnNew(wxCommandEvent&)
{
    StartNewEntryAtNow();
    SetStatusText(_(" New file"), 0);
}

// Removes the stored entry after asking. Each early return leaves the fields as they are; only a
// completed removal resets them.
void P_QuenvarMemo::OnTrash(wxCommandEvent&)
{
    if (entry_.StoredLine().empty()) {
        SetStatusText(_("I can't find the target file."), 0);
        return;
    }
    // The batch editor holds the entry's line too: its next save would
    // write back a line whose pictures are gone.
    if (RefusedByBatchEditor())
        return;
    wxMessageDialog ask(this, _("Remove it. Are you ready?"), _("Remove:Edit"), wxOK | wxCANCEL);
    if (ask.ShowModal() != wxID_OK)
        return;
    index_.SetDataChangedFlag();
    wxString found;
    // The held line is looked up first and the deletion works on the line that was found. If
    // either step fails, the entry stays in the window.
    if (!index_.FindStoredEntry(entry_.StoredLine(), found) || !index_.DeleteEntry(found)) {
        const wxString plain = _("The entry could not be removed.");
        SetStatusText(plain, 0);
        // An earlier save that waits holds back every change of the diary:
        // the user learns which file it waits on, not only that nothing
        // happened.
        const wxString told = WithFileRefusal(plain, wxString());
        if (told != plain)
            wxMessageBox(told, _("Remove:Edit"), wxOK | wxICON_WARNING, this);
        return;
    }
    entryChanged_ = true;
    entryDeleted_ = true;
    SetStatusText(_("Remove it."), 0);
    // The link to the stored entry is dropped before the fields are reset, and MarkSaved then
    // makes the reset fields the state to compare with.
    entry_.ForgetStoredLine();
    ResetEntry();
    MarkSaved();
}

void P_QuenvarMemo::OnWeather(wxCommandEvent&)
{
    MemoWeather picker(this);
    picker.ShowModal();
    // Closing the picker without a choice keeps the weather code the entry had.
    if (!picker.resultFlag)
        return;
    weatherCode_ = picker.resultCode;
    ShowDateLabel();
}

// The name goes between the two marks at the end of the diary text, wherever the cursor stands.
void P_QuenvarMemo::AppendEmoji(const wxString& name)
{
    diaryField_->AppendText(index_.emojiOpenMark + name + index_.emojiCloseMark);
}

void P_QuenvarMemo::OnEmoji(wxCommandEvent&)
{
    MemoEmoji picker(this);
    picker.ShowModal();
    if (picker.resultFlag)
        AppendEmoji(picker.resultName);
}

// Offers a time to edit and moves the entry to the one given. The offer is ten seconds after the
// entry's own time, so 12:30:55 is offered as 12:31:05; with an empty or unreadable time it is the
// present moment. The controls are not reset, so the text already typed goes along to the new
// time.
void P_QuenvarMemo::OnChangeTime(wxCommandEvent&)
{
    const wxDateTime shown = index_.ToDateTime(entry_.TimeText());
    const wxString given = index_.FormatRecordTime(
        !entry_.TimeText().empty() && shown.IsValid() ? shown + wxTimeSpan::Seconds(10) : wxDateTime::Now());
    EditDateTime dialog(given, this);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    // "Release" is the dialog's answer for giving up the change: the entry's time is left alone
    // and only the status text tells of it.
    if (dialog.resultText == "Release") {
        SetStatusText(_("Changing the date and time has been canceled."), 0);
    } else {
        entry_.StartNewAt(dialog.resultText);
        // TRANSLATORS: %s is the entry's new date and time.
        SetStatusText(wxString::Format(_("The date and time has been changed to %s. This is valid until to save. "),
                                       index_.NormaliseRecordTime(entry_.TimeText())),
                      0);
    }
    ShowDateLabel();
}
