#ifndef QUENVAR_COMMON_MENUKEYSFIRST_H
#define QUENVAR_COMMON_MENUKEYSFIRST_H

class wxFrame;

namespace MenuKeysFirst {

// Lets every key that the frame's menus assign run its command whatever
// control of the frame has the keyboard. A focused control is offered a
// key before the menus are, and some take keys for themselves: the date
// field drops its calendar down on F4, which the views' menus assign.
void Install(wxFrame& frame);

}  // namespace MenuKeysFirst

#endif
