#ifndef QUENVAR_TESTS_WINDOWMANAGER_H
#define QUENVAR_TESTS_WINDOWMANAGER_H

#include <string>

#include <sys/types.h>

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

private:
    pid_t manager_ = -1;
    std::string home_;
    std::string fault_;
};

#endif
