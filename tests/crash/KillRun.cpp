#include "KillRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>

extern char** environ;

// Runs a saving process until a random moment after its first save, kills
// it and returns everything it reported. False when it ended on its own.
bool RunAndKill(const char* program, const std::vector<std::string>& arguments, int delayMs,
                std::vector<std::string>& reports, std::string& problem)
{
    int out[2];
    if (::pipe(out) != 0) {
        problem = "no pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args{const_cast<char*>(program)};
    for (const std::string& argument : arguments)
        args.push_back(const_cast<char*>(argument.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        problem = "the saving process did not start";
        return false;
    }

    std::string received;
    auto readSome = [&](int timeoutMs) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            return false;
        received.append(buffer, static_cast<size_t>(n));
        return true;
    };
    const auto startBy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The kill comes at a random moment after the first save is done, so
    // that on a slow machine (a sanitizer build, a busy one) it still lands
    // among the steps rather than always before the first.
    auto firstSaveDone = [&] {
        const size_t ready = received.find("ready\n");
        return ready != std::string::npos && received.find("saved", ready + 6) != std::string::npos;
    };
    std::chrono::steady_clock::time_point readyAt;
    while (!firstSaveDone() && std::chrono::steady_clock::now() < startBy) {
        if (readyAt == std::chrono::steady_clock::time_point() && received.find("ready\n") != std::string::npos)
            readyAt = std::chrono::steady_clock::now();
        if (!readSome(1000) && ::waitpid(child, nullptr, WNOHANG) != 0)
            break;
    }
    // A slow machine takes longer over every step, so the kill's window
    // stretches with the first save's time beyond the 20 ms it takes here.
    const auto now = std::chrono::steady_clock::now();
    const double firstSaveMs =
        readyAt == std::chrono::steady_clock::time_point()
            ? 0.0
            : std::chrono::duration<double, std::milli>(now - readyAt).count();
    const double stretch = std::max(1.0, firstSaveMs / 20.0);
    const auto killAt = now + std::chrono::milliseconds(static_cast<long>(delayMs * stretch));
    while (std::chrono::steady_clock::now() < killAt) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - std::chrono::steady_clock::now());
        readSome(static_cast<int>(left.count()) + 1);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (readSome(1000)) {
    }
    ::close(out[0]);

    std::istringstream lines(received);
    for (std::string line; std::getline(lines, line);)
        reports.push_back(line);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        problem = "the saving process ended on its own, status " + std::to_string(status);
        return false;
    }
    return true;
}
