#ifndef QUENVAR_COMMON_FRAMESIZERULE_H
#define QUENVAR_COMMON_FRAMESIZERULE_H

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// The one rule by which every window takes its size from its two settings
// keys. Each side is the number its text starts with; a side under 100 or
// over 10000 pixels (a text without a number included) takes its key's
// built-in default, so no window opens too small to be found. The size is
// then kept within the screen, yet never below what the window's controls
// need.
namespace FrameSizeRule {

constexpr int MinSide = 100;
constexpr int MaxSide = 10000;

struct Keys {
    const char* width;
    const char* height;
};

// The size the two texts ask for.
wxSize Read(const wxString& widthText, const wxString& heightText, const Keys& keys);
// `size` made to fit `room`, but no smaller than `least`.
wxSize Fit(wxSize size, const wxSize& least, const wxSize& room);
// `size` fitted to the free area of the screen that `frame` is on and to
// the frame's minimum size.
wxSize FitOnScreen(const wxWindow& frame, const wxSize& size);

}  // namespace FrameSizeRule

#endif
