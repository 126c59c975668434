#ifndef QUENVAR_BENCH_WINDOWOPENS_H
#define QUENVAR_BENCH_WINDOWOPENS_H

#include <string>

// What a user waits for when a window opens: the real window, in a fresh
// process on a virtual X server, from its creation until its content is
// drawn and the event queue stays idle; each window as a ratio to the main
// window alone, timed in the same run, with the process's peak memory.
namespace WindowOpens {

// Starts a virtual X server, times each window in fresh processes (`runs`
// rounds, the windows in turn in each round) and prints a line for each.
// Prints why and returns false when no X server could be started.
bool TimeAll(const std::string& folder, int runs, int years);

// The child's side (this program run with --window KIND FOLDER): opens
// the window and prints its figures; the exit status.
int Run(const std::string& kind, const std::string& folder);

}  // namespace WindowOpens

#endif
