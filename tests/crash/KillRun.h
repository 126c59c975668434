#ifndef QUENVAR_TESTS_CRASH_KILLRUN_H
#define QUENVAR_TESTS_CRASH_KILLRUN_H

#include <string>
#include <vector>

// Starts `program` with the arguments, waits until it reports "ready" and
// then its first save ("saved…") on its standard output, kills it with
// SIGKILL `delayMs` later (stretched on a machine where that save took
// longer than 20 ms) and gives back every line it reported. False, with `problem` saying why, when it did not
// start or ended on its own.
bool RunAndKill(const char* program, const std::vector<std::string>& arguments, int delayMs,
                std::vector<std::string>& reports, std::string& problem);

#endif
