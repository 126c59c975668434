#ifndef QUENVAR_VIEWERS_DIARYREADAHEAD_H
#define QUENVAR_VIEWERS_DIARYREADAHEAD_H

#include "model/RecordLines.h"
#include "viewers/DiaryDays.h"
#include "viewers/TokiPages.h"

#include <wx/arrstr.h>

#include <future>

class Index;

// The record lines of a diary, read on a thread of their own while the
// windows that show them are still being built, and grouped by date there
// too when a day view is among them, and their dates tabled when a
// chronological view is. Made at start-up for the start
// windows and dropped once they are open: a window opened or reloaded
// later reads the diary itself. Dropping it waits for the thread.
class DiaryReadAhead {
public:
    // Starts reading the month files `monthFiles` names, for `takers`
    // windows; `groupDays` groups the records by date as well (DiaryDays),
    // `tableDates` tables their dates (TokiPages).
    DiaryReadAhead(Index& index, const wxArrayString& monthFiles, int takers, bool groupDays, bool tableDates);

    // The lines read, once they are, when they are of the month files
    // `monthFiles` names, with `days` their grouping by date and with
    // `pages` their date table; false otherwise (the settings have changed
    // since, or no thread could be started), and the caller reads them
    // itself. The last taker gets the lines themselves, the others a copy;
    // a taker that wants neither does not wait for them.
    bool Take(const wxArrayString& monthFiles, RecordLines& records, DiaryDays* days, TokiPages* pages);

    // The record lines of `monthFiles`, with `days` their grouping by date
    // and with `pages` their date table: from `ahead` where it has them,
    // else made here.
    static void Load(DiaryReadAhead* ahead, Index& index, const wxArrayString& monthFiles, RecordLines& records,
                     DiaryDays* days = nullptr, TokiPages* pages = nullptr);

private:
    wxArrayString monthFiles_;
    int takers_;
    bool grouping_;
    bool tabling_;
    bool started_ = false;
    // Written by the thread until the promise of each says it is done.
    RecordLines records_;
    DiaryDays days_;
    TokiPages pages_;
    std::promise<void> recordsRead_;
    std::promise<void> datesMade_;
    std::shared_future<void> recordsReady_;
    std::shared_future<void> datesReady_;
    // Last, so that it is dropped first: its end waits for the thread.
    std::future<void> thread_;
};

#endif
