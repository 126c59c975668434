#ifndef QUENVAR_TESTS_WINDOWMANAGER_H
#define QUENVAR_TESTS_WINDOWMANAGER_H

#include <string>

#include <sys/types.h>

class wxTopLevelWindow;

// A window manager (openbox) on the test's display while it lives, as on a
// user's desktop: wx then holds a new frame back until the manager has told
// its border sizes, and GTK lays frames out as users see them. Without one,
// faults of that path stay hidden.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Empty once the manager runs; otherwise why it does not.
    const std::string& Fault() const { return fault_; }

    // Shows `window` and returns once this manager has framed and placed
    // it and GTK has laid it out there, so that the rectangles wx tells of
    // it and of its controls are those on the screen. The manager places a
    // frame in its own time, which on a loaded machine outlasts any fixed
    // wait. Empty once placed; otherwise what it still waited for after a
    // minute.
    std::string ShowPlaced(wxTopLevelWindow& window) const;

    // Brings `window` to the front until it is the active one: the manager
    // may hold a window back from the keyboard (as when the user was busy
    // elsewhere), and a click would ask again. Whether it became active
    // within a minute.
    bool Activate(wxTopLevelWindow& window) const;

private:
    pid_t manager_ = -1;
    std::string home_;
    std::string fault_;
};

#endif
