/*
 * Times work, reads this process's memory from Linux's /proc, runs the bench's own executable as a
 * child and prints results against their goals. A memory measurement goes in a fixed order: reset
 * the peak, read the resident memory, do the work, read the peak. Report sets each time against
 * the raw read time it was built with and remembers whether an operation failed.
 */
#include "Measure.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <wx/app.h>
#include <wx/init.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Measure {

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(Seconds(work));
    std::sort(times.begin(), times.end());
    // With an even number of runs this is the upper of the middle two: the third smallest of 4.
    // `runs` must be at least 1.
    return times[times.size() / 2];
}

namespace {

long long StatusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    const std::string wanted = key;
    std::string line;
    // The key must start the line. atoll skips the blanks and stops at the unit, so "VmRSS:   2048
    // kB" gives 2097152.
    while (std::getline(status, line))
        if (line.rfind(wanted, 0) == 0)
            return std::atoll(line.c_str() + wanted.size()) * 1024;
    return 0;
}

}  // namespace

long long PeakMemory()
{
    return StatusBytes("VmHWM:");
}

long long ResidentMemory()
{
    return StatusBytes("VmRSS:");
}

bool ResetPeakMemory()
{
    // Freed heap pages are given back first, or they would still count in the new peak.
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The write reaches the kernel only here, so a refusal shows in the stream's state before it
    // is returned.
    clear.flush();
    return static_cast<bool>(clear);
}

double Megabytes(long long bytes)
{
    return bytes / (1024.0 * 1024.0);
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds are summed apart: 1 s 250000 us user and 0 s 500000 us system give
    // 1.75. Children are not counted.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool StartWindows(wxApp* app)
{
    // Set before wx starts, so that wx uses this app object instead of creating one.
    wxApp::SetInstance(app);
    int argc = 1;
    static char self[] = "quenvar_bench";
    char* argv[] = {self, nullptr};
    return wxEntryStart(argc, argv) && app->CallOnInit();
}

std::string RunChild(const std::vector<std::string>& arguments, struct rusage* usage)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::string();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return std::string();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        static char self[] = "quenvar_bench";
        argv.push_back(self);
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv failed. _exit skips the parent's exit handlers and buffered
        // output, and the status makes the parent return an empty string.
        _exit(127);
    }
    // While the parent held this write end open, its read would never see the end of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // The pipe is drained before the wait, because a child blocked on a full pipe would never
    // exit. An interrupted read is tried again.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            output.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    struct rusage used {};
    wait4(child, &status, 0, &used);
    if (usage != nullptr)
        *usage = used;
    // Output of a child that was killed or failed is dropped, even when part of it arrived; a
    // successful child that printed nothing looks the same to the caller.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

}  // namespace Measure

void Report::Print(const char* name, double seconds, const std::string& goal) const
{
    std::printf("%-56s %10.3f ms  %7.2f x bytes%s\n", name, seconds * 1000, Ratio(seconds), goal.c_str());
}

void Report::Line(const char* name, double seconds, double targetSeconds) const
{
    char goal[64] = "";
    if (targetSeconds > 0)
        std::snprintf(goal, sizeof goal, "  target < %g ms: %s", targetSeconds * 1000,
                      seconds < targetSeconds ? "met" : "MISSED");
    Print(name, seconds, goal);
}

void Report::RatioLine(const char* name, double seconds, double maxRatio, double targetSeconds) const
{
    char goal[96];
    // The ratio may equal its limit, the time must stay below its target, and a target of 0 leaves
    // the time out.
    const bool met = Ratio(seconds) <= maxRatio && (targetSeconds <= 0 || seconds < targetSeconds);
    if (targetSeconds > 0)
        std::snprintf(goal, sizeof goal, "  target <= %g x and < %g ms: %s", maxRatio, targetSeconds * 1000,
                      met ? "met" : "MISSED");
    else
        std::snprintf(goal, sizeof goal, "  target <= %g x: %s", maxRatio, met ? "met" : "MISSED");
    Print(name, seconds, goal);
}

void Report::Failed(const std::string& name, const std::string& why) const
{
    // Mutable, because the report is passed around as const. It is never cleared, and a missed
    // goal does not set it.
    failed_ = true;
    std::printf("%-56s FAILED: %s\n", name.c_str(), why.c_str());
}

void Report::LineIf(bool succeeded, const std::string& name, double seconds, double targetSeconds,
                    const std::string& why) const
{
    if (succeeded)
        Line(name.c_str(), seconds, targetSeconds);
    else
        Failed(name, why);
}
