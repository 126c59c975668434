#ifndef QUENVAR_BENCH_BIGMONTH_H
#define QUENVAR_BENCH_BIGMONTH_H

#include <string>

class Report;

// --big-month: one month file of 1,000,000 record lines in random time
// order, written beside the diary (not registered in its settings), then
// loaded, sorted and changed in one entry in a fresh process, so that its
// peak memory is its own.
namespace BigMonth {

const long Lines = 1000000;

// Writes the month into the current diary; its size in bytes, 0 when the
// write failed.
long long Write(int year);
// Times the three operations in a child and prints their lines.
void Time(const Report& report, int year, const std::string& folder);
// The child's side; the exit status.
int Run(int year, const std::string& folder);

}  // namespace BigMonth

#endif
