#ifndef QUENVAR_MODEL_SAFEFILE_H
#define QUENVAR_MODEL_SAFEFILE_H

#include "model/FileLimits.h"

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every file the program rewrites goes through here, so that a crash, a full
// disk or a missing permission never leaves a half-written diary file.
namespace SafeFile {

// Whether Replace syncs the folder, which makes the rename itself last
// through a power cut, at once or leaves that to the caller: many files
// replaced in a row sync each folder once (SyncFolderOf) after the last.
// Until then a power cut may bring back the old file, never a half one.
enum class FolderSync { Now, Later };

// What lies at a path: nothing at all, a plain file (or a link to one), or
// anything else (a folder, a pipe, a device, a link to one of them, or a
// link that leads nowhere). Only a missing path is ever created; anything
// else is never read, created over or replaced.
enum class PathKind { Missing, PlainFile, Other };
PathKind KindOf(const wxString& path);

// Every write takes the limit the file is read back with (ReadAll's, or
// FileLimits::ForTextFile for the text files LoadSave reads): a save that
// would make the file larger is refused before anything is written, with
// FailureReason::FileFull, so that no save leaves a file the program no
// longer reads.

// Replaces the whole file: the bytes go to a temporary file in the same
// folder, which is flushed, synced and renamed over the target. On failure
// the old file is untouched and false is returned. A write-protected file
// is never replaced, nor a path that holds anything but a plain file.
bool Replace(const wxString& path, const std::string& bytes, FolderSync folderSync = FolderSync::Now,
             std::uint64_t limit = FileLimits::MonthFile());
// The same with the file made of the lines, each followed by "\n".
bool ReplaceLines(const wxString& path, const std::vector<std::string_view>& lines,
                  FolderSync folderSync = FolderSync::Now, std::uint64_t limit = FileLimits::MonthFile());
// Syncs the folder that holds the file; false when the sync failed.
bool SyncFolderOf(const wxString& path);

// Whether WriteBeside syncs the new file itself, or leaves it to a caller
// that makes many files durable with one sync of their file system before
// any of them is used (DiaryCommit).
enum class FileSync { Now, Later };

// How WriteBeside names its file: the six X's that end the mark made
// unique, or the mark taken as it is, the file made only where nothing is.
enum class Naming { Unique, AsMarked };

// Writes the bytes to a new temporary file beside `path`, named "." + its
// name + `mark`, flushed and synced (unless `fileSync` says later), and
// gives back its path; the file at `path` is untouched, so that several
// files can be written first and put in place together (DiaryCommit).
// False, with the failure recorded and nothing left behind, when it could
// not be written or `path` is write-protected.
bool WriteBeside(const wxString& path, const std::string& bytes, const char* mark, wxString& temporaryPath,
                 FileSync fileSync = FileSync::Now, std::uint64_t limit = FileLimits::MonthFile(),
                 Naming naming = Naming::Unique);

// Appends the bytes, first adding "\n" when the file does not end with a line
// end. A failed append cuts the file back to its old length. A
// write-protected file is left as it is, and so is a path that holds
// anything but a plain file; a missing one is created.
bool Append(const wxString& path, const std::string& bytes, std::uint64_t limit = FileLimits::MonthFile());

// A file that exists and has no write permission bit, or that this process
// may not write: the user protected it, so it is never replaced, even by a
// process that the system would let write it (root).
bool IsWriteProtected(const wxString& path);

// Why the last failed Replace or Append of this thread failed, and on which
// file, so that the user can be told what to mend: TooLarge is a file found
// beyond its limit, FileFull one that a save would have taken past it.
// InputOutput: the disk reported an input/output error (a failing disk or
// connection). EarlierSaveWaits: a save made before could not yet finish with the file
// named, and nothing in its diary is written until it does (DiaryRecovery).
// NotAFolder: a file stands where a folder must be made.
enum class FailureReason {
    None,
    WriteProtected,
    DiskFull,
    InputOutput,
    NotAFile,
    NotAFolder,
    TooLarge,
    FileFull,
    EarlierSaveWaits,
    Other
};
struct Failure {
    wxString path;
    FailureReason reason = FailureReason::None;
    // For FileFull: the limit the save would have passed, which is the
    // file's own (an export's is a month file's, whatever its name).
    std::uint64_t limit = 0;
};
const Failure& LastFailure();
// Records a failure found outside the write path (a source that could not
// be read), for the caller's caller to report as any other.
void NoteFailure(const wxString& path, FailureReason reason);
// Records a failed file-system step on `path`, the reason taken from errno.
void NoteFailedStep(const wxString& path);
// Whether a file of `size` bytes at `path` stays within `limit`; else
// false, with FileFull recorded naming the file as the caller did.
bool Fits(const wxString& path, std::uint64_t size, std::uint64_t limit);
// Whether the file at `path` (none counts as empty) can take `adding` more
// bytes within `limit`, judged by its size alone, so that a save into a
// full file is refused before the file is read; else false, with FileFull
// recorded. A size that cannot be learned is left to the read to judge.
bool HasRoom(const wxString& path, std::uint64_t adding, std::uint64_t limit);
// Forgets the last failure, so that a caller can tell whether the writes of
// one step failed in the safe write path.
void ClearLastFailure();

// Reads the whole file; false when it is missing, cannot be read, is not a
// plain file (a pipe or a device: refused at once, never waited on) or is
// larger than `limit` bytes, the last two recorded as the failure.
bool ReadAll(const wxString& path, std::string& bytes, std::uint64_t limit = FileLimits::MonthFile());

// Removes the temporary files that writes interrupted by a crash or a
// kill left in `folder` (not in its sub-folders), those last changed more
// than `minimumAgeSeconds` ago, so a write still going on is left alone.
// Returns how many were removed.
int RemoveStaleTemporaries(const wxString& folder, long minimumAgeSeconds);

// Called with the temporary file's path just before the rename; a hook that
// returns false abandons the write. Tests use it to stop a write half-way.
using BeforeRenameHook = bool (*)(const wxString& temporaryPath);
void SetBeforeRenameHook(BeforeRenameHook hook);

// Called with the file's path before an append; a hook that returns false
// abandons the append with nothing written. Tests use it to fail a save.
void SetBeforeAppendHook(BeforeRenameHook hook);

// The file-system steps of a save, so that a test can fail each in turn
// as a failing disk would (a full disk, a lost permission, an I/O error).
// Read is a file's reading whole (ReadAll).
enum class Step { Open, Write, Sync, Rename, Remove, MakeFolder, Read };
// Called before each step with the path it works on; a hook that returns
// an errno value makes the step fail with it, 0 lets it go ahead.
using StepHook = int (*)(Step step, const std::string& path);
void SetStepHookForTesting(StepHook hook);
// Whether the test hook fails this step; errno then holds why. Every
// write of a diary file asks before each step.
bool StepFails(Step step, const std::string& path);

}  // namespace SafeFile

#endif
