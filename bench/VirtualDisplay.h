#ifndef QUENVAR_BENCH_VIRTUALDISPLAY_H
#define QUENVAR_BENCH_VIRTUALDISPLAY_H

#include <string>

#include <sys/types.h>

// A virtual X server of its own for the bench's window processes, with a
// window manager where one is installed (openbox): without one, GTK neither
// waits for the frames' decorations nor lays out and draws the windows as a
// user sees them. Both are stopped at the end. The children it serves find
// it through DISPLAY, and a GTK that neither blinks its text cursor nor
// animates (a blinking cursor never lets the queue fall idle, and GTK's
// fading of the scroll bars draws a frame every 16 ms for a quarter of a
// second after any window with a scrolled area appears, about 100 ms of CPU
// here), so that they time the program's own work.
class VirtualDisplay {
public:
    // `folder`: where the quiet GTK settings are written.
    explicit VirtualDisplay(const std::string& folder);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsOk() const { return !display_.empty(); }
    bool HasWindowManager() const { return manager_ > 0; }

private:
    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string display_;
};

#endif
