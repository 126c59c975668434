// The batch editor's Save, Save and close, Close and the question about
// unsaved edits.
#include "batch/PX_Edit.h"

#include "batch/BatchCellEditing.h"
#include "batch/BatchGridTable.h"
#include "batch/BatchMonthLists.h"
#include "batch/BatchSavePlan.h"
#include "services/EntrySaveFailureText.h"
#include "services/UnfinishedSaveText.h"

#include <wx/msgdlg.h>

bool PX_Edit::SaveRecords()
{
    if (!CommitCellEdit())
        return false;
    const std::vector<BatchRow> rows = table_->Rows();
    const BatchSavePlan plan(model_, loadedFiles_, rows);
    RecordsSaveResult outcome;
    if (plan.Unplaced().empty()) {
        // Month files, new months, moved and removed pictures: one commit.
        BatchPictureChanges& pictures = cellEditing_->Pictures();
        RecordsSave save = plan.ToSave(rows, readLines_, diaryFolder_);
        save.picturesToRemove = pictures.ToRemoveWhenSaved();
        outcome = index_.SaveRecords(save);
        if (outcome.Saved())
            pictures.Clear();
    }
    if (!plan.Unplaced().empty() || !outcome.Saved()) {
        SetStatusMessage(_("Could not save."));
        wxMessageBox(FailureText({plan.Unplaced().empty() ? outcome.failure : EntrySaveFailure::None, outcome.file,
                                  outcome.fileLimit, outcome.picture}),
                     _("Edit"), wxOK | wxICON_ERROR, this);
        return false;
    }

    // The rows now stand as written. A file that held nothing before and
    // lies in the loaded year joins what is loaded; rows written to any
    // other file left the loaded months and leave the grid.
    const std::vector<BatchSavePlan::Target>& targets = plan.Targets();
    for (size_t t = 0; t < targets.size(); ++t) {
        const BatchSavePlan::Target& target = targets[t];
        // A month file still waiting to be put in place holds the rows too.
        const bool joins = !target.loaded && !singleFile_ && target.monthFile.StartsWith(loadKey_) &&
                           (index_.ReadRecordLines(target.monthFile) == outcome.written[t] ||
                            outcome.unfinished.file.AfterLast('/') == target.monthFile);
        if (joins)
            loadedFiles_.Add(target.monthFile);
        if (target.loaded || joins)
            readLines_[target.monthFile] = outcome.written[t];
    }
    std::vector<bool> stays(rows.size(), true);
    std::vector<BatchRow> saved = rows;
    for (size_t t = 0; t < targets.size(); ++t) {
        const BatchSavePlan::Target& target = targets[t];
        for (size_t i = 0; i < target.rows.size(); ++i) {
            const size_t row = target.rows[i];
            stays[row] = loadedFiles_.Index(target.monthFile) != wxNOT_FOUND;
            // A moved entry's pictures may have taken new names.
            const wxString& line = outcome.written[t][i];
            if (line != target.lines[i])
                saved[row] = BatchRow::FromRecord(model_, line, target.monthFile);
            else
                saved[row].MarkSaved(line, target.monthFile);
        }
    }
    std::vector<BatchRow> kept;
    for (size_t i = 0; i < saved.size(); ++i) {
        if (!stays[i])
            continue;
        if (!saved[i].IsRecord())
            saved[i].MarkSaved(wxString(), wxString());  // its entry is dropped: stored nowhere now
        kept.push_back(saved[i]);
    }
    if (kept.size() != rows.size())
        table_->ReplaceRows(std::move(kept));
    else
        for (size_t i = 0; i < kept.size(); ++i)
            table_->Row(i) = kept[i];
    ClearEdits();
    // A save may have moved entries between months or made a month file.
    ListMonths();
    ShowLoadInLists();
    SetStatusMessage(_("Save completed"));
    if (!outcome.unfinished.empty())
        wxMessageBox(UnfinishedSaveText(outcome.unfinished), _("Edit"), wxOK | wxICON_WARNING, this);
    return true;
}

wxString PX_Edit::FailureText(const EntrySaveRefusal& refusal) const
{
    const wxString& file = refusal.file;
    wxString reason;
    switch (refusal.failure) {
    case EntrySaveFailure::None:
        reason = _("A date names no month, so its entry has no month file. Correct the date.");
        break;
    case EntrySaveFailure::OtherDiary:
        reason = _("Another diary has been opened since these entries were loaded, so they are not saved into it.\n"
                   "Close this window and open it again.");
        break;
    case EntrySaveFailure::ChangedElsewhere:
        // TRANSLATORS: %s is the path of a month file.
        reason = wxString::Format(_("%s was changed elsewhere after it was loaded, so it is not saved over.\n"
                                    "Close this window and open it again."),
                                  file);
        break;
    case EntrySaveFailure::DamagedFile:
    case EntrySaveFailure::UnreadableFile:
        // TRANSLATORS: %s is the path of a month file.
        reason = wxString::Format(_("%s cannot be read whole or is write-protected, so it is not saved over."), file);
        break;
    default:
        reason = EntrySaveFailureText(refusal);
        break;
    }
    return _("Could not save.") + "\n" + reason;
}

void PX_Edit::ClearEdits()
{
    imageRemoved_ = false;
    dataEdited_ = false;
    SetStatusText(wxString(), EditedField);
}

bool PX_Edit::ConfirmUnsavedEdits(bool mayCancel)
{
    if (!HasUnsavedEdits())
        return true;
    const wxString message = imageRemoved_ ? _("Image has been removed. I recommend \nthat you save. Do you want to save?")
                                           : _("Data have been edited. \nDo you want to save?");
    wxMessageDialog question(this, message, _("Attention"), wxYES_NO | (mayCancel ? wxCANCEL : 0));
    switch (question.ShowModal()) {
    case wxID_YES:
        return SaveRecords();
    case wxID_NO:
        cellEditing_->Pictures().Clear();
        ClearEdits();
        return true;
    default:
        return false;
    }
}

void PX_Edit::OnSave(wxCommandEvent&)
{
    SaveRecords();
}

void PX_Edit::OnSaveAndClose(wxCommandEvent&)
{
    if (SaveRecords())
        Close();
}

void PX_Edit::OnCloseButton(wxCommandEvent&)
{
    Close();
}

void PX_Edit::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !ConfirmUnsavedEdits(true)) {
        event.Veto();
        return;
    }
    Destroy();
}
