#ifndef QUENVAR_BENCH_MEASURE_H
#define QUENVAR_BENCH_MEASURE_H

#include <functional>
#include <string>
#include <vector>

class wxApp;
struct rusage;

// Clocks, memory figures and the printed lines of the bench.
namespace Measure {

double Seconds(const std::function<void()>& work);
// The median of `runs` runs.
double Median(int runs, const std::function<void()>& work);

// The process's peak and present resident memory in bytes (VmHWM, VmRSS),
// 0 when unknown.
long long PeakMemory();
long long ResidentMemory();
// Hands freed memory back to the system and starts the peak over from the
// present resident memory; false when the peak cannot be reset.
bool ResetPeakMemory();

double Megabytes(long long bytes);

// The CPU time this process has spent, user and system, in seconds.
double CpuSeconds();
// The median of `values`; 0 for none.
double MedianOf(std::vector<double> values);

// Starts wx with `app` (taken over) in a window's child process, as the
// program's own start does; false when it cannot.
bool StartWindows(wxApp* app);

// Runs this program again with `arguments` and returns what it printed;
// empty when it could not be run or failed. With `usage`, the child's
// resource use (CPU time, peak resident memory) is stored there.
std::string RunChild(const std::vector<std::string>& arguments, struct rusage* usage = nullptr);

}  // namespace Measure

// The printed lines: a time with its ratio to reading the diary's bytes,
// and the goal it must meet where there is one. An operation that failed
// gets a line saying so instead, and no goal: the run as a whole then
// counts as failed.
class Report {
public:
    explicit Report(double readSeconds) : read_(readSeconds) {}

    double Ratio(double seconds) const { return seconds / read_; }

    // A goal in time (`targetSeconds` > 0).
    void Line(const char* name, double seconds, double targetSeconds = 0) const;
    // A goal as a ratio to the raw read (`maxRatio` > 0), and optionally in
    // time too.
    void RatioLine(const char* name, double seconds, double maxRatio, double targetSeconds = 0) const;
    // `name` did not do its work, for the reason `why`.
    void Failed(const std::string& name, const std::string& why) const;
    // Line() when `succeeded`, Failed() for `why` otherwise.
    void LineIf(bool succeeded, const std::string& name, double seconds, double targetSeconds,
                const std::string& why) const;
    bool AnyFailed() const { return failed_; }

private:
    void Print(const char* name, double seconds, const std::string& goal) const;

    double read_;
    mutable bool failed_ = false;
};

#endif
