#ifndef QUENVAR_COMMON_FIRSTSHOWSIZE_H
#define QUENVAR_COMMON_FIRSTSHOWSIZE_H

class wxTopLevelWindow;

namespace FirstShowSize {

// Gives a frame that is not shown yet its own size as GTK's first layout
// size. Under a window manager wx holds back the first show until the
// manager has told the frame's border sizes, and meanwhile sets the GTK
// window to 2 x 1 pixels; GTK then lays the frame out at that size when it
// is shown, and a menu bar or a tool bar cannot fit (a critical about the
// box's negative space and a warning about the tool bar's negative width),
// before it lays it out again at a few odd sizes on its way to the real
// one. Given the real size, the first layout is the last. Call it when the
// frame has its size, before Show; it does nothing once the frame is shown.
void Prepare(wxTopLevelWindow& frame);

}  // namespace FirstShowSize

#endif
