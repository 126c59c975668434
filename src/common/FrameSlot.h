#ifndef QUENVAR_COMMON_FRAMESLOT_H
#define QUENVAR_COMMON_FRAMESLOT_H

#include <wx/frame.h>
#include <wx/weakref.h>

#include <functional>

// A frame an opener made and reuses while it is open. The weak reference
// clears itself when the frame is destroyed, so a closed frame's id, which
// wx may hand to another window, is never mistaken for it.
class FrameSlot {
public:
    // The frame while it is open; none once the user closed it (a closed
    // frame lingers until the next idle time, but counts as gone).
    wxFrame* Get() const;

    // Shows the open frame again, or makes one with `create`, keeps and
    // shows it. The frame shown.
    wxFrame* ShowOrCreate(const std::function<wxFrame*()>& create);

private:
    wxWeakRef<wxFrame> frame_;
};

#endif
