#ifndef QUENVAR_MODEL_DIARYCOMMIT_H
#define QUENVAR_MODEL_DIARYCOMMIT_H

#include "model/CommitAnswer.h"
#include "model/CommitRecord.h"

#include <wx/string.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// One save that changes several files of a diary (month files, the settings,
// entry pictures) as one step: after a kill, a power cut, a full disk or a
// failed write at any point, the diary holds either all of the new files or
// none of them.
//
// Each new file is first written as a temporary file beside its target;
// Commit makes them all durable (one sync of the diary's file system where
// the kernel reports write-back errors through it, else a sync of each file
// as it is written), then writes one synced record in the diary folder that
// names every rename and removal still to do, carries them out, and removes
// the record. Whoever next takes the diary's lock (DiaryLock) finishes a
// record that a crash left, or, when the crash came before the record was
// complete, removes the temporary files its staging record names. The
// caller holds the diary's lock from the first Stage call until Commit
// returns.
//
// Every step is checked. A failure before the record leaves the diary as
// it was; once the record is durable the save is made. A failure after it
// stops before any removal and is retried at once; when that fails too,
// the record and every temporary file it names stay for the next lock
// holder to finish, Commit answers saved, naming the file that is not yet
// in place, and no new commit begins before the record is finished.
class DiaryCommit {
public:
    explicit DiaryCommit(const wxString& diaryFolder);
    // A commit not carried out leaves the diary as it was.
    ~DiaryCommit();
    DiaryCommit(const DiaryCommit&) = delete;
    DiaryCommit& operator=(const DiaryCommit&) = delete;

    // The whole new content of the file at `path` (made when missing). A
    // file that holds these bytes already is left as it is: no step of the
    // commit touches it, so none can fail on it. False, with
    // SafeFile::LastFailure() saying why, when it could not be written or
    // the file is write-protected; the commit is then spoilt.
    bool StageFile(const wxString& path, const std::string& bytes);
    // A copy of the file at `source` that appears at `target`, a name no
    // file of the diary holds yet. Only what a save writes can be staged
    // (CommitRecord), in real folders of the diary (no link on the way),
    // over a plain file or none: anything else spoils the commit.
    bool StageCopy(const wxString& source, const wxString& target);
    // A file that goes once the new files are in place: only a picture.
    void StageRemoval(const wxString& path);
    // Whether `path` is a target of this commit.
    bool IsStaged(const wxString& path) const;

    // Puts everything staged in place. Not saved, with the diary as it
    // was, when a staging step failed, the record could not be written, or
    // it would be one that a recovery does not carry out (more files than
    // FileLimits::CommitFiles, a picture both put in place and removed);
    // saved, with what the next lock holder finishes named, when a step
    // after the record failed twice.
    CommitAnswer Commit();

    // Finishes, as the lock holder, a save that an earlier commit could not
    // finish, so that this one can go on. False, with SafeFile::LastFailure()
    // naming the file it still waits on (EarlierSaveWaits), when it cannot.
    bool FinishWaiting();

    // For the crash test's proof of its own power: when set, each staged
    // file replaces its target at once and each removal is done at once,
    // as a save of one file after the other would.
    static void SetWithoutRecordForTesting(bool withoutRecord);

private:
    bool Begin();
    bool Relative(const wxString& path, std::string& relative) const;
    // The path relative to the diary folder when a save may write there;
    // else false, with the failure noted.
    bool Admit(const wxString& path, std::string& relative) const;
    // A failure to write the record, told of the diary folder.
    void NoteRecordFailure() const;
    bool OnDiaryFileSystem(const wxString& path) const;
    bool NameTemporary(const std::string& target, std::string& unique);
    // Whether the file at `path` (`target` in the diary) holds `bytes`
    // already and is left as it is, any earlier staging of it let go.
    bool LeftAsItIs(const std::string& target, const wxString& path, const std::string& bytes);
    bool SyncStaged();
    // The record of what is staged, each file synced and its target still
    // free for it; false, with the failure noted, when it cannot be made
    // or is one that a recovery would not carry out.
    bool RecordOfStaged(CommitRecord& record);
    // Commit's road for one staged file and nothing to remove: the rename
    // is the commit, and a record is written only when its folder's sync
    // fails, for the next lock holder to sync again.
    CommitAnswer CommitOneFile(const CommitRecord& record);
    // Commit's road for several files: the record first, then its steps.
    CommitAnswer CommitWithRecord(const CommitRecord& record);
    void Abandon();

    std::string folder_;
    std::string realFolder_;
    // The diary's folders where staged files were admitted, each resolved
    // once.
    mutable std::set<std::string> realFolders_;
    bool begun_ = false;
    bool spoilt_ = false;
    bool done_ = false;
    // Opened before the first file is written, so that a sync through it
    // reports every write-back error since; -1 where files sync one by one.
    int fileSystem_ = -1;
    unsigned long device_ = 0;
    bool syncPending_ = false;
    // The staging record, open for naming each temporary file before it is
    // made; -1 before Begin.
    int recordFile_ = -1;
    uint64_t temporariesNamed_ = 0;
    std::vector<CommitRecord::Rename> renames_;
    std::vector<std::string> removals_;
    // Targets staged with the bytes they hold: no rename puts them in place.
    std::set<std::string> unchanged_;
};

#endif
