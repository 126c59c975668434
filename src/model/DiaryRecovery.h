#ifndef QUENVAR_MODEL_DIARYRECOVERY_H
#define QUENVAR_MODEL_DIARYRECOVERY_H

#include "model/CommitSteps.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

// Finishes, or sets aside, the commit record (DiaryCommit) that a save cut
// short left in a diary folder, as whoever next takes the diary's lock.
class DiaryRecovery {
public:
    // Finishes or discards what an interrupted commit left in the diary
    // folder; DiaryLock calls it when it takes the lock. True when there
    // was nothing to do or it was done. A record that is not whole, names
    // what a save does not write or more files than a commit may, puts two
    // files in one place or removes one it puts there, leads outside the
    // diary's real folder or does not match the files it names (each
    // temporary a plain file of no other name) is set aside whole, never
    // carried out; one whose step fails stays to be retried. Either way
    // the reason joins the recovery reports. It takes a time bounded by
    // that limit whatever the folder holds: a record too large to be one
    // of ours is not read, and records set aside are never read again.
    static bool Recover(const wxString& diaryFolder);
    // What recoveries of this process set aside or could not finish, in
    // words naming the diary folder, since last asked.
    static wxArrayString TakeRecoveryReports();

    // Finishes or discards the record in `diary` (a native path); false,
    // with `report` saying why in words, when it is set aside or stays,
    // and `stop` naming what it waits on when it stays.
    static bool Finish(const std::string& diary, wxString& report, CommitSteps::Stop& stop);
    // Adds to the recovery reports.
    static void Report(const wxString& text);
};

#endif
