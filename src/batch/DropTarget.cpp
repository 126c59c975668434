/*
 * Replaces the whole text of a box with the dropped names; the box is only pointed to and must
 * outlive its use here.
 */
#include "batch/DropTarget.h"

#include <wx/textctrl.h>

DropTarget::DropTarget(wxTextCtrl* targetBox) : targetBox_(targetBox) {}

DropTarget::~DropTarget() = default;

bool DropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& fileNames)
{
    droppedNames.clear();
    for (const wxString& name : fileNames)
        droppedNames << name;
    targetBox_->SetValue(droppedNames);
    return true;
}
