#include "support/WindowManager.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether a window manager that follows the EWMH rules has taken the
// screen: it names its check window on the root window.
bool ManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &items, &left, &data);
    if (data)
        XFree(data);
    return status == Success && items > 0;
}

}  // namespace

WindowManager::WindowManager()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fault_ = "no X display to run a window manager on";
        return;
    }
    manager_ = fork();
    if (manager_ == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("openbox", "openbox", static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ManagerRuns(display)) {
        if (manager_ < 0 || waitpid(manager_, nullptr, WNOHANG) != 0) {
            manager_ = -1;
            fault_ = "openbox could not be started (is it installed?)";
            break;
        }
        if (std::chrono::steady_clock::now() > until) {
            fault_ = "openbox did not take the screen within 20 seconds";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(display);
}

WindowManager::~WindowManager()
{
    if (manager_ > 0) {
        kill(manager_, SIGTERM);
        waitpid(manager_, nullptr, 0);
    }
}
