#include "support/WindowManager.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The 32-bit items of `window`'s property `name` (a CARDINAL[], a WINDOW),
// none when it has no such property.
std::vector<long> PropertyItems(Display* display, Window window, const char* name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 16, False,
                                          AnyPropertyType, &type, &format, &count, &left, &data);
    std::vector<long> items;
    if (status == Success && format == 32)
        items.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
    if (data)
        XFree(data);
    return items;
}

// Whether a window manager holds the screen: it owns the screen's manager
// selection while its connection lasts, which a manager that has ended may
// outlive for a moment.
bool ScreenHeld(Display* display)
{
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
}

// Whether a window manager that follows the EWMH rules has taken the
// screen: it holds it and names its check window on the root window (a
// name an ended manager leaves behind).
bool ManagerRuns(Display* display)
{
    return ScreenHeld(display) &&
           !PropertyItems(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty();
}

std::string Text(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

// What `window` still waits for before the screen shows it where wx says:
// nothing once the manager has mapped it (which it does only once it has
// framed and placed it), wx tells its frame's rectangle as X has it, and
// GTK has laid it out at the size X gives it.
std::string Awaited(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* shown = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!shown)
        return "GTK to make the window";
    Display* display = GDK_WINDOW_XDISPLAY(shown);
    const Window client = GDK_WINDOW_XID(shown);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, client, &attributes) || attributes.map_state != IsViewable)
        return "the manager to map the window";
    // Left, right, top and bottom.
    const std::vector<long> borders = PropertyItems(display, client, "_NET_FRAME_EXTENTS");
    if (borders.size() != 4)
        return "the manager to name the frame's borders";
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display, client, attributes.root, 0, 0, &x, &y, &child);
    const wxRect frame(x - borders[0], y - borders[2], attributes.width + borders[0] + borders[1],
                       attributes.height + borders[2] + borders[3]);
    if (window.GetRect() != frame)
        return "wx to tell the frame at " + Text(frame) + ", not " + Text(window.GetRect());
    if (gtk_widget_get_allocated_width(widget) != attributes.width ||
        gtk_widget_get_allocated_height(widget) != attributes.height)
        return "GTK to lay the window out at " + std::to_string(attributes.width) + "x" +
               std::to_string(attributes.height);
    return "";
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
        // Until the server has let the screen go, a window shown would be
        // given to the ended manager and never mapped, and the next
        // manager could not take the screen.
        if (Display* display = XOpenDisplay(nullptr)) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (ScreenHeld(display) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            XCloseDisplay(display);
        }
    }
    if (!home_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
}

std::string WindowManager::ShowPlaced(wxTopLevelWindow& window) const
{
    window.Show();
    // The minute only ends a wait that no state ends, as when the manager
    // has stopped.
    const wxStopWatch clock;
    gint64 placedAtFrame = -1;
    std::string awaited;
    while (clock.Time() < 60000) {
        wxTheApp->Yield();
        awaited = Awaited(window);
        if (!awaited.empty()) {
            placedAtFrame = -1;
        } else {
            // Two frames of GTK's clock since, each asked for: the controls
            // that wx moved as the frame took its size are laid out too.
            const gint64 frame =
                gdk_frame_clock_get_frame_counter(gtk_widget_get_frame_clock(window.GetHandle()));
            if (placedAtFrame < 0)
                placedAtFrame = frame;
            else if (frame >= placedAtFrame + 2)
                return "";
            gtk_widget_queue_draw(window.GetHandle());
        }
        wxMilliSleep(5);
    }
    return "a minute passed waiting for " + (awaited.empty() ? "GTK to draw the placed window" : awaited);
}

bool WindowManager::Activate(wxTopLevelWindow& window) const
{
    // Asked again every second or so; the minute only ends a wait that no
    // state ends.
    const wxStopWatch clock;
    long askedAt = -1000;
    while (!window.IsActive() && clock.Time() < 60000) {
        if (clock.Time() - askedAt >= 1000) {
            window.Raise();
            askedAt = clock.Time();
        }
        wxTheApp->Yield();
        wxMilliSleep(5);
    }
    return window.IsActive();
}
