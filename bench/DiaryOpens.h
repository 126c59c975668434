#ifndef QUENVAR_BENCH_DIARYOPENS_H
#define QUENVAR_BENCH_DIARYOPENS_H

#include "model/RecordLines.h"

#include <wx/arrstr.h>

#include <string>

class DayBook;
class Index;

// What a user waits for when a window reads the whole diary: each open
// done as the window does it, so that a warm run in the bench and a first
// run in a fresh process time the same work.
namespace DiaryOpens {

// List the month files from the settings and load every record line.
void OpenRecords(Index& index, RecordLines& lines);
// The day view: load, dates, groups, the latest date's page.
void OpenDayView(Index& index, DayBook& book);
// The chronological view: load, date table, the latest page.
void OpenTokiView(Index& index);

// The names of the opens for --first-open: the three above and an open
// followed by a reload into the same list.
extern const char* const Kinds[4];

// In fresh processes (this program run again with --first-open, `runs`
// times): the median time of the first open of `kind` in the diary of
// working folder `folder`, with that process's resident memory before the
// open and at its peak. False when a child failed.
struct FirstOpen {
    double seconds = 0;
    long long residentBefore = 0;
    long long peak = 0;
};
bool TimeFirstOpen(const std::string& kind, const std::string& folder, int runs, FirstOpen& result);

// The child's side: opens once and prints its figures; the exit status.
int RunFirstOpen(const std::string& kind, const std::string& folder);

}  // namespace DiaryOpens

#endif
