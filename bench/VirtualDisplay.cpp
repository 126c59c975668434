/*
 * Starts Xvfb and openbox as silent children and sets DISPLAY and XDG_CONFIG_HOME in this process,
 * for later children to inherit. Xvfb reports its display number through a pipe, and openbox
 * starts only once DISPLAY holds it. An early return leaves display_ empty, yet the destructor
 * still stops a started server.
 */
#include "VirtualDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t StartQuietly(const char* program, const std::vector<std::string>& arguments)
{
    const pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stderr);
        freopen("/dev/null", "w", stdout);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(program, argv.data());
        // Reached only when execvp failed; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    return child;
}

void Stop(pid_t child)
{
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& folder)
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    server_ = StartQuietly("Xvfb", {"-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24",
                                    "-nolisten", "tcp"});
    // With the parent's write end closed, the read below meets end of file if Xvfb ends without
    // reporting.
    close(ends[1]);
    char number[32] = "";
    ssize_t got = server_ > 0 ? read(ends[0], number, sizeof number - 1) : -1;
    close(ends[0]);
    if (got <= 0 || number[0] < '0' || number[0] > '9')
        return;
    number[got] = '\0';
    // atoi stops at the line end, so "7\n" gives ":7".
    display_ = ":" + std::to_string(std::atoi(number));
    setenv("DISPLAY", display_.c_str(), 1);
    manager_ = StartQuietly("openbox", {});
    // Time for it to take the screen over; one that is missing has ended
    // by then.
    usleep(500000);
    // Zero means still running; otherwise the child is already reaped, and -1 keeps Stop from
    // signalling a reused process id.
    if (manager_ > 0 && waitpid(manager_, nullptr, WNOHANG) != 0)
        manager_ = -1;
    const std::string config = folder + "/gtk-config";
    std::filesystem::create_directories(config + "/gtk-3.0");
    std::ofstream(config + "/gtk-3.0/settings.ini")
        << "[Settings]\ngtk-cursor-blink=false\ngtk-enable-animations=false\n";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay()
{
    Stop(manager_);
    Stop(server_);
}
