#ifndef QUENVAR_MODEL_DIARYLOCK_H
#define QUENVAR_MODEL_DIARYLOCK_H

#include "model/Contract.h"

#include <wx/string.h>

#include <string>

// Holds the diary's update lock (an flock on a file in the diary folder)
// for as long as it lives, so that a read-modify-write of a diary file in
// one process never runs at the same time as one in another process, and
// neither loses the other's write. Nested holds in one process share the
// outer one; another thread waits. The system drops the lock when the
// process dies. Taking the lock first finishes a multi-file save that a
// crash or a failing disk left, or sets aside a record it cannot trust
// (DiaryRecovery::Recover, which keeps what to report). Where no lock file can be made or opened (a read-only
// diary folder), the hold goes ahead without it.
class DiaryLock {
public:
    explicit DiaryLock(const wxString& diaryFolder);
    ~DiaryLock();
    DiaryLock(const DiaryLock&) = delete;
    DiaryLock& operator=(const DiaryLock&) = delete;

    // Whether this thread holds the diary's lock: what a step that needs it
    // held asserts (QUENVAR_EXPECT_DIARY_LOCK).
    static bool IsHeldHere(const wxString& diaryFolder);
    // For the contract test: while set, IsHeldHere answers false although
    // the lock is held, as if each step ran without it.
    static void SetUnseenForTesting(bool unseen);

    // The lock files the program keeps in a diary folder; they belong to
    // the running processes, never to a backup or a restore.
    static bool IsLockFileName(const wxString& name);
    // Opens (making it where missing) the named lock file of the folder;
    // -1 when it can be neither made nor opened.
    static int OpenLockFile(const wxString& diaryFolder, const char* name);

private:
    std::string key_;
};

// The contract of a step that changes the diary's files: its caller holds
// the diary's lock from before the step reads what it changes until its
// change is in place.
#define QUENVAR_EXPECT_DIARY_LOCK(diaryFolder) \
    QUENVAR_EXPECT(DiaryLock::IsHeldHere(diaryFolder), "the diary's lock held")

#endif
