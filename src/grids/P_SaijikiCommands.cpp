// The almanac's commands: Save, the year moves, Setting and End.
#include "grids/P_Saijiki.h"

#include "common/CurrentFrameSize.h"
#include "grids/A_SaijikiSetting.h"
#include "services/FileRefusalText.h"

#include <wx/grid.h>
#include <wx/msgdlg.h>

bool P_Saijiki::Save()
{
    CommitEdit();
    wxArrayString saved;
    // The test of fileReadable_ comes first, so a file that was not read whole never reaches
    // SaveAlmanacYears.
    if (!fileReadable_ || !index_.SaveAlmanacYears(firstYear_, ShownColumns(), saved)) {
        SetStatusText(wxString(), 0);
        wxMessageBox(fileReadable_ ? WithFileRefusal(_("Can not save!\nsaijiki.dat could not be written and stays as "
                                                       "it was."),
                                                     index_.almanacFilePath)
                                   : _("Can not save!\nsaijiki.dat could not be read whole when the almanac "
                                       "opened, so it is not saved over."),
                     _("Zizu Diary, Saijiki"), wxOK | wxICON_ERROR, this);
        return false;
    }
    // Replaced only after a successful write. After a failure the old lines stay, so
    // HasUnsavedEdits goes on reporting the edits.
    fileLines_ = saved;
    SetStatusText(_("Save completed"), 0);
    return true;
}

bool P_Saijiki::MayDropEdits()
{
    if (!HasUnsavedEdits())
        return true;
    wxMessageDialog question(this, _("The almanac holds changes that are not saved."), _("Zizu Diary, Saijiki"),
                             wxYES_NO | wxCANCEL | wxICON_QUESTION);
    question.SetYesNoCancelLabels(_("Save"), _("Discard"), _("Cancel"));
    switch (question.ShowModal()) {
    case wxID_YES:
        // A failed save returns false, so the move, close or reshaping that asked is called off
        // and the edits stay in the grid.
        return Save();
    case wxID_NO:
        return true;
    // Closing the question without choosing counts as Cancel.
    default:
        return false;
    }
}

// On Cancel the years stay as they are; the status text is cleared either way, including the one a
// save has just set.
void P_Saijiki::MoveToYear(int firstYear)
{
    if (MayDropEdits())
        ShowYears(firstYear);
    SetStatusText(wxString(), 0);
}

void P_Saijiki::OnEnd(wxCommandEvent&)
{
    Close();
}

void P_Saijiki::OnClose(wxCloseEvent& event)
{
    // The question is asked only when the close can be refused; a forced close goes straight to
    // Destroy.
    if (event.CanVeto() && !MayDropEdits()) {
        event.Veto();
        return;
    }
    Destroy();
}

void P_Saijiki::OnSave(wxCommandEvent&)
{
    Save();
}

void P_Saijiki::OnPreviousYear(wxCommandEvent&)
{
    MoveToYear(firstYear_ - 1);
}

void P_Saijiki::OnThisYear(wxCommandEvent&)
{
    MoveToYear(ThisYear());
}

void P_Saijiki::OnNextYear(wxCommandEvent&)
{
    MoveToYear(firstYear_ + 1);
}

// A notch away from the user goes back a year, towards the user forward;
// the wheel never scrolls the grid.
void P_Saijiki::OnMouseWheel(wxMouseEvent& event)
{
    const int notch = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    // Small turns add up: with a notch of 120, two turns of 60 move one year. Reaching a notch
    // resets the sum to zero, so a single turn of 240 also moves just one year.
    wheelRotation_ += event.GetWheelRotation();
    if (wheelRotation_ >= notch) {
        wheelRotation_ = 0;
        MoveToYear(firstYear_ - 1);
    } else if (wheelRotation_ <= -notch) {
        wheelRotation_ = 0;
        MoveToYear(firstYear_ + 1);
    } else {
        SetStatusText(wxString(), 0);
    }
}

void P_Saijiki::OnSetting(wxCommandEvent&)
{
    CommitEdit();
    wxArrayString lines = index_.ReadSettingLines();
    // Gives the dialog the frame's present size, which may differ from the stored one after the
    // user has resized it.
    CurrentFrameSize::AddLines(lines, GetSize());
    A_SaijikiSetting dialog(this);
    dialog.LoadSettingLines(lines);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    // Tried on a copy, because MayDropEdits compares the cells using settings_.Years(), which must
    // still be the count on show. It also lets a refusal or a failed write leave settings_
    // unchanged.
    SaijikiSettings changed = settings_;
    changed.Apply(dialog.resultLines);
    const bool rebuild = changed.GridShape() != settings_.GridShape();
    // A new shape shows this year afresh: unsaved edits would go.
    if (rebuild && !MayDropEdits())
        return;
    if (!index_.WriteSettingLines(dialog.resultLines)) {
        wxMessageBox(WithFileRefusal(_("The settings could not be saved."), index_.settingsFilePath),
                     _("Zizu Diary, Saijiki"), wxOK | wxICON_ERROR, this);
        return;
    }
    // Comes before Rebuild, which takes the sizes and the year count from settings_. Without a new
    // shape the grid is left alone and unsaved edits stay.
    ApplySettings(dialog.resultLines);
    if (rebuild)
        Rebuild();
    SetStatusText(wxGETTEXT_IN_CONTEXT("settings", "Change has been applied"), 0);
}
