#ifndef QUENVAR_COMMON_STATUSBARHEIGHT_H
#define QUENVAR_COMMON_STATUSBARHEIGHT_H

class wxStatusBar;

namespace StatusBarHeight {

// Makes the bar tall enough for the whole height of its text. GTK sizes it
// for the interface font, but Japanese text falls back to a taller font,
// and the bar then cuts off the bottom of its text (an underscore in a
// file name vanishes).
void FitText(wxStatusBar* bar);

}  // namespace StatusBarHeight

#endif
