// The batch editor's Save, Save and close, Close and the question about
// unsaved edits.
#include "batch/PX_Edit.h"

#include "batch/BatchCellEditing.h"
#include "batch/BatchGridTable.h"
#include "batch/BatchMonthLists.h"
#include "batch/BatchSavePlan.h"

#include <wx/msgdlg.h>

bool PX_Edit::SaveRecords()
{
    CommitCellEdit();
    // Entries moving to another month take copies of their pictures along;
    // the old files go only once the move is written.
    BatchPictureChanges& pictures = cellEditing_->Pictures();
    const std::vector<BatchRow> rows = pictures.MoveWithEntries(index_, model_, table_->Rows());
    const BatchSavePlan plan(model_, loadedFiles_, rows);
    const BatchSaver::Outcome outcome = BatchSaver::Write(plan, diaryFolder_, readLines_);
    if (!outcome.Saved()) {
        pictures.SaveFailed();
        SetStatusMessage(_("Could not save."));
        wxMessageBox(FailureText(outcome), _("Edit"), wxOK | wxICON_ERROR, this);
        return false;
    }

    // The rows now stand as written. A file that held nothing before and
    // lies in the loaded year joins what is loaded; rows written to any
    // other file left the loaded months and leave the grid.
    std::vector<BatchRow> kept;
    for (const BatchSavePlan::Target& target : plan.Targets()) {
        const bool joins = !target.loaded && !singleFile_ && target.monthFile.StartsWith(loadKey_) &&
                           index_.ReadRecordLines(target.monthFile) == target.lines;
        if (joins)
            loadedFiles_.Add(target.monthFile);
        if (target.loaded || joins)
            readLines_[target.monthFile] = target.lines;
    }
    std::vector<bool> stays(rows.size(), true);
    std::vector<wxString> homes(rows.size());
    for (const BatchSavePlan::Target& target : plan.Targets()) {
        for (size_t i = 0; i < target.rows.size(); ++i) {
            homes[target.rows[i]] = target.monthFile;
            stays[target.rows[i]] = loadedFiles_.Index(target.monthFile) != wxNOT_FOUND;
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!stays[i])
            continue;
        BatchRow row = rows[i];
        if (row.IsRecord())
            row.MarkSaved(row.RecordLine(model_), homes[i]);
        else
            row.MarkSaved(wxString(), wxString());  // its entry is dropped: stored nowhere now
        kept.push_back(row);
    }
    if (kept.size() != rows.size())
        table_->ReplaceRows(std::move(kept));
    else
        for (size_t i = 0; i < kept.size(); ++i)
            table_->Row(i) = kept[i];
    pictures.Saved();
    ClearEdits();
    SetStatusMessage(_("Save completed"));
    return true;
}

wxString PX_Edit::FailureText(const BatchSaver::Outcome& outcome) const
{
    wxString reason;
    switch (outcome.failure) {
    case BatchSaver::Failure::OtherDiary:
        reason = _("Another diary has been opened since these entries were loaded, so they are not saved into it.\n"
                   "Close this window and open it again.");
        break;
    case BatchSaver::Failure::Unplaced:
        reason = _("A date names no month, so its entry has no month file. Correct the date.");
        break;
    case BatchSaver::Failure::ChangedElsewhere:
        reason = wxString::Format(_("%s was changed elsewhere after it was loaded, so it is not saved over.\n"
                                    "Close this window and open it again."),
                                  outcome.file);
        break;
    case BatchSaver::Failure::CannotRewrite:
        reason = wxString::Format(_("%s cannot be read whole or is write-protected, so it is not saved over."),
                                  outcome.file);
        break;
    case BatchSaver::Failure::WriteProtected:
        reason = wxString::Format(_("%s is write-protected."), outcome.file);
        break;
    case BatchSaver::Failure::DiskFull:
        reason = wxString::Format(_("There is no room left on the disk for %s."), outcome.file);
        break;
    default:
        reason = wxString::Format(_("%s could not be written."), outcome.file);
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
        cellEditing_->Pictures().Discarded();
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
