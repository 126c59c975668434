#include "common/FrameSlot.h"

#include <wx/app.h>

wxFrame* FrameSlot::Get() const
{
    wxFrame* frame = frame_.get();
    // A closed frame waits for deletion without being marked as deleted.
    if (!frame || frame->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(frame)))
        return nullptr;
    return frame;
}

wxFrame* FrameSlot::ShowOrCreate(const std::function<wxFrame*()>& create)
{
    wxFrame* frame = Get();
    if (!frame) {
        frame = create();
        frame_ = frame;
    }
    frame->Show();
    frame->Raise();
    return frame;
}
