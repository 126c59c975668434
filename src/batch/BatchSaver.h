#ifndef QUENVAR_BATCH_BATCHSAVER_H
#define QUENVAR_BATCH_BATCHSAVER_H

#include "batch/BatchSavePlan.h"

#include <map>

// Writes a save plan into the diary under the diary's lock, each file
// through the safe write path. Nothing is written unless every file of the
// plan may be: the diary is still the one the rows came from, each loaded
// file still holds what was read from it, every file reads cleanly and is
// not write-protected. Every file written is registered in the settings.
class BatchSaver {
public:
    enum class Failure { None, OtherDiary, Unplaced, ChangedElsewhere, CannotRewrite, WriteProtected, DiskFull, WriteFailed };
    struct Outcome {
        Failure failure = Failure::None;
        wxString file;  // the month file concerned
        bool Saved() const { return failure == Failure::None; }
    };

    // `diaryFolder`: the diary the rows were read from. `readLines`: the
    // lines each loaded file held when it was read (or last saved).
    static Outcome Write(const BatchSavePlan& plan, const wxString& diaryFolder,
                         const std::map<wxString, wxArrayString>& readLines);
};

#endif
