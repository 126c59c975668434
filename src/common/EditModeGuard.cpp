/*
 * Searches wx's list of top-level windows for the batch editor's name, passing over a window that
 * wx has already scheduled for destruction.
 */
#include "common/EditModeGuard.h"

#include <wx/app.h>
#include <wx/toplevel.h>

namespace EditModeGuard {

const char* const BatchEditorName = "PX_Edit";

bool IsBatchEditorOpen()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (window->GetName() == BatchEditorName && !wxTheApp->IsScheduledForDestruction(window))
            return true;
    return false;
}

}  // namespace EditModeGuard
