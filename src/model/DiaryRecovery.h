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

    // What became of a record: none was there or it is finished; it was
    // set aside (and is out of the way); or it stays, waiting on a file.
    enum class Outcome { Finished, SetAside, Waits };
    // Finishes or discards the record in `diary` (a native path), with
    // `report` saying in words why it was set aside or stays, and `stop`
    // naming what it waits on when it stays. While a record waits, nothing
    // in its diary is written (WaitingSaves).
    static Outcome Settle(const std::string& diary, wxString& report, CommitSteps::Stop& stop);
    // Settles, as the lock holder, a record that an earlier commit could
    // not finish, so that a save can go on; a record set aside joins the
    // reports. False, with SafeFile::LastFailure() naming the file it still
    // waits on (EarlierSaveWaits), when it stays.
    static bool FinishWaiting(const std::string& diary);
    // Whether a commit record lies in the diary folder: a save it keeps
    // waits for the next holder of the diary's lock.
    static bool RecordWaits(const wxString& diaryFolder);
    // Adds to the recovery reports.
    static void Report(const wxString& text);
};

#endif
