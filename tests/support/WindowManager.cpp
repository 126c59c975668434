#include "support/WindowManager.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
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
    // Its settings, cache and session files go to a folder of its own.
    std::string home = (std::filesystem::temp_directory_path() / "quenvar-wm-XXXXXX").string();
    if (!mkdtemp(&home[0])) {
        XCloseDisplay(display);
        fault_ = "no temporary folder for the window manager";
        return;
    }
    home_ = home;
    manager_ = fork();
    if (manager_ == 0) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            setenv(name, home.c_str(), 1);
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
    if (!home_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
}
