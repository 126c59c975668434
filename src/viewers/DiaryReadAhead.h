#ifndef QUENVAR_VIEWERS_DIARYREADAHEAD_H
#define QUENVAR_VIEWERS_DIARYREADAHEAD_H

#include "model/RecordLines.h"
#include "viewers/DiaryDays.h"

#include <wx/arrstr.h>

#include <future>

class Index;

// The record lines of a diary, read on a thread of their own while the
// windows that show them are still being built, and grouped by date there
// too when a day view is among them. Made at start-up for the start
// windows and dropped once they are open: a window opened or reloaded
// later reads the diary itself. Dropping it waits for a read nobody took.
class DiaryReadAhead {
public:
    // Starts reading the month files `monthFiles` names, for `takers`
    // windows; `groupDays` groups the records by date as well.
    DiaryReadAhead(Index& index, const wxArrayString& monthFiles, int takers, bool groupDays);

    // The lines read, once the read has ended, when they are of the month
    // files `monthFiles` names, and with `days` their grouping by date;
    // false otherwise (the settings have changed since, or no thread could
    // be started), and the caller reads them itself. The last taker gets
    // the lines themselves, the others a copy.
    bool Take(const wxArrayString& monthFiles, RecordLines& records, DiaryDays* days);

private:
    struct Read {
        RecordLines records;
        DiaryDays days;
        bool grouped = false;
    };

    wxArrayString monthFiles_;
    std::future<Read> reading_;
    Read read_;
    int takers_;
    bool started_ = false;
};

#endif
