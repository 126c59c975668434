#include "model/DiaryCommit.h"

#include "model/CommitSteps.h"
#include "model/DiaryLock.h"
#include "model/DiaryRecovery.h"
#include "model/FileLimits.h"
#include "model/SafeFile.h"
#include "model/WaitingSaves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace CommitSteps;

namespace {

using Step = SafeFile::Step;

bool withoutRecord = false;

// Linux reports write-back errors through syncfs from 5.8 on; before, it
// could return success for data that never reached the disk.
bool SyncfsReportsErrors()
{
    static const bool reports = [] {
        struct utsname system;
        int major = 0;
        int minor = 0;
        return ::uname(&system) == 0 && std::string(system.sysname) == "Linux" &&
               std::sscanf(system.release, "%d.%d", &major, &minor) == 2 &&
               (major > 5 || (major == 5 && minor >= 8));
    }();
    return reports;
}

// Six letters or digits, drawn afresh each time, that make a temporary
// file's name unique.
std::string UniqueTail()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device source;
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    std::string tail(6, ' ');
    for (char& letter : tail)
        letter = letters[pick(source)];
    return tail;
}

}  // namespace

DiaryCommit::DiaryCommit(const wxString& diaryFolder)
    : folder_(Trimmed(NativePath(diaryFolder))), realFolder_(RealPath(folder_))
{
}

DiaryCommit::~DiaryCommit()
{
    if (!done_)
        Abandon();
    if (fileSystem_ >= 0)
        ::close(fileSystem_);
    if (recordFile_ >= 0)
        ::close(recordFile_);
}

void DiaryCommit::SetWithoutRecordForTesting(bool without)
{
    withoutRecord = without;
}

bool DiaryCommit::Relative(const wxString& path, std::string& relative) const
{
    const std::string native = NativePath(path);
    const std::string prefix = folder_ + "/";
    if (native.compare(0, prefix.size(), prefix) != 0)
        return false;
    relative = native.substr(prefix.size());
    return true;
}

bool DiaryCommit::Admit(const wxString& path, std::string& relative) const
{
    if (Relative(path, relative) && CommitRecord::IsTarget(relative) &&
        InRealFolder(folder_, realFolder_, relative, realFolders_) && PlainOrMissing(Join(folder_, relative)))
        return true;
    SafeFile::NoteFailure(path, SafeFile::FailureReason::Other);
    return false;
}

void DiaryCommit::NoteRecordFailure() const
{
    // The record is the program's own hidden file: the user is told that
    // the diary folder is full, write-protected or failing.
    const SafeFile::FailureReason reason = SafeFile::LastFailure().reason;
    SafeFile::NoteFailure(WidePath(folder_),
                          reason == SafeFile::FailureReason::None ? SafeFile::FailureReason::Other : reason);
}

bool DiaryCommit::Begin()
{
    if (begun_)
        return true;
    // A save that could not be finished keeps its record until the next
    // lock holder finishes it; nothing goes over it.
    if (!FinishWaiting())
        return false;
    struct stat info;
    if (SyncfsReportsErrors()) {
        fileSystem_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fileSystem_ >= 0 && ::fstat(fileSystem_, &info) == 0) {
            device_ = info.st_dev;
        } else if (fileSystem_ >= 0) {
            ::close(fileSystem_);
            fileSystem_ = -1;
        }
    }
    // Until the full record replaces this one, whoever takes the lock after
    // a crash removes the temporary files it names.
    const std::string recordPath = Join(folder_, CommitRecord::FileName);
    begun_ = SafeFile::Replace(WidePath(recordPath), CommitRecord().Text(), SafeFile::FolderSync::Later);
    if (begun_ && (!SyncFolder(folder_) ||
                   (recordFile_ = ::open(recordPath.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC)) < 0)) {
        SafeFile::NoteFailedStep(WidePath(folder_));
        spoilt_ = true;  // Abandon removes the record
        return false;
    }
    if (!begun_)
        NoteRecordFailure();
    return begun_;
}

// Whether the file at `path` is made durable by the sync of the diary's
// file system; a folder mounted from elsewhere is not.
bool DiaryCommit::OnDiaryFileSystem(const wxString& path) const
{
    struct stat info;
    return fileSystem_ >= 0 && ::stat(FolderOf(NativePath(path)).c_str(), &info) == 0 && info.st_dev == device_;
}

bool DiaryCommit::SyncStaged()
{
    if (!syncPending_)
        return true;
    if (SafeFile::StepFails(Step::Sync, folder_) || ::syncfs(fileSystem_) != 0) {
        SafeFile::NoteFailedStep(WidePath(folder_));
        return false;
    }
    syncPending_ = false;
    return true;
}

bool DiaryCommit::IsStaged(const wxString& path) const
{
    std::string relative;
    if (!Relative(path, relative))
        return false;
    for (const CommitRecord::Rename& rename : renames_)
        if (rename.target == relative)
            return true;
    return unchanged_.count(relative) > 0;
}

// The name of a new temporary file for the target, written into the
// staging record before the file is made: a name no file holds, since the
// clean-up after a crash removes what the record names. Not synced: a
// killed process leaves the line written before the file, and the sync
// before the renames makes both last.
bool DiaryCommit::NameTemporary(const std::string& target, std::string& unique)
{
    if (++temporariesNamed_ > FileLimits::CommitFiles) {
        SafeFile::NoteFailure(WidePath(folder_), SafeFile::FailureReason::TooLarge);
        return false;
    }
    std::string temporary;
    do {
        unique = UniqueTail();
        temporary = CommitRecord::TemporaryOf(target, unique);
    } while (Exists(Join(folder_, temporary)));
    const std::string line = CommitRecord::TemporaryLine(temporary);
    if (SafeFile::StepFails(Step::Write, Join(folder_, CommitRecord::FileName)) ||
        ::write(recordFile_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        SafeFile::NoteFailedStep(WidePath(folder_));
        return false;
    }
    return true;
}

bool DiaryCommit::StageFile(const wxString& path, const std::string& bytes)
{
    QUENVAR_EXPECT_DIARY_LOCK(WidePath(folder_));
    if (withoutRecord)
        return SafeFile::Replace(path, bytes);
    std::string target;
    wxString temporaryPath;
    if (spoilt_ || !Admit(path, target)) {
        spoilt_ = true;
        return false;
    }
    // A file that would pass the limit it is read with is refused before
    // the commit writes anything: pictures are read whole as any file, the
    // month files and the settings as text.
    const std::uint64_t limit = CommitRecord::IsPicture(target) ? FileLimits::MonthFile() : FileLimits::ForTextFile(path);
    if (!SafeFile::Fits(path, bytes.size(), limit)) {
        spoilt_ = true;
        return false;
    }
    if (LeftAsItIs(target, path, bytes))
        return true;
    if (!Begin()) {
        spoilt_ = true;
        return false;
    }
    const bool syncLater = OnDiaryFileSystem(path);
    std::string unique;
    if (!NameTemporary(target, unique) ||
        !SafeFile::WriteBeside(path, bytes, CommitRecord::MarkWith(unique).c_str(), temporaryPath,
                               syncLater ? SafeFile::FileSync::Later : SafeFile::FileSync::Now, limit,
                               SafeFile::Naming::AsMarked)) {
        spoilt_ = true;
        return false;
    }
    syncPending_ = syncPending_ || syncLater;
    std::string temporary;
    // A file reached through a link is not the diary's.
    if (!Relative(temporaryPath, temporary) || temporary != CommitRecord::TemporaryOf(target, unique)) {
        ::unlink(NativePath(temporaryPath).c_str());
        SafeFile::NoteFailure(path, SafeFile::FailureReason::Other);
        spoilt_ = true;
        return false;
    }
    const CommitRecord::Rename staged{temporary, target, bytes.size(), CommitRecord::Digest(bytes.data(), bytes.size())};
    for (CommitRecord::Rename& rename : renames_) {
        if (rename.target == target) {
            ::unlink(Join(folder_, rename.temporary).c_str());
            rename = staged;
            return true;
        }
    }
    renames_.push_back(staged);
    return true;
}

bool DiaryCommit::LeftAsItIs(const std::string& target, const wxString& path, const std::string& bytes)
{
    // A file put in place and removed in one commit spoils it (Commit), and
    // one the user write-protected is refused, whatever it holds.
    const bool removed = std::find(removals_.begin(), removals_.end(), target) != removals_.end();
    if (removed || SafeFile::IsWriteProtected(path) || !CommitRecord::FileHolds(Join(folder_, target), bytes)) {
        unchanged_.erase(target);
        return false;
    }
    for (auto rename = renames_.begin(); rename != renames_.end(); ++rename) {
        if (rename->target == target) {
            ::unlink(Join(folder_, rename->temporary).c_str());
            renames_.erase(rename);
            break;
        }
    }
    unchanged_.insert(target);
    return true;
}

bool DiaryCommit::StageCopy(const wxString& source, const wxString& target)
{
    std::string bytes;
    if (!spoilt_ && !SafeFile::ReadAll(source, bytes)) {
        SafeFile::NoteFailure(source, SafeFile::FailureReason::Other);
        spoilt_ = true;
    }
    return StageFile(target, bytes);
}

void DiaryCommit::StageRemoval(const wxString& path)
{
    QUENVAR_EXPECT_DIARY_LOCK(WidePath(folder_));
    if (withoutRecord) {
        ::unlink(NativePath(path).c_str());
        return;
    }
    std::string relative;
    if (Admit(path, relative) && CommitRecord::IsPicture(relative) && unchanged_.count(relative) == 0)
        removals_.push_back(relative);
    else
        spoilt_ = true;
}

void DiaryCommit::Abandon()
{
    for (const CommitRecord::Rename& rename : renames_)
        ::unlink(Join(folder_, rename.temporary).c_str());
    renames_.clear();
    removals_.clear();
    if (begun_)
        RemoveRecord(folder_);
    begun_ = false;
    done_ = true;
}

bool DiaryCommit::RecordOfStaged(CommitRecord& record)
{
    // Nothing is renamed into place before its bytes are on the disk, and
    // nothing over a name that something other than a plain file took
    // since it was staged.
    if (!SyncStaged())
        return false;
    for (const CommitRecord::Rename& rename : renames_) {
        if (!PlainOrMissing(Join(folder_, rename.target))) {
            SafeFile::NoteFailure(WidePath(Join(folder_, rename.target)), SafeFile::FailureReason::Other);
            return false;
        }
    }
    record.state = CommitRecord::State::Committed;
    record.renames = renames_;
    record.removals = removals_;
    // Nothing is written that a recovery would set aside half carried out.
    const CommitRecord::Fault fault = record.Check();
    if (fault == CommitRecord::Fault::None)
        return true;
    SafeFile::NoteFailure(WidePath(folder_), fault == CommitRecord::Fault::TooLong ? SafeFile::FailureReason::TooLarge
                                                                                  : SafeFile::FailureReason::Other);
    return false;
}

CommitAnswer DiaryCommit::Commit()
{
    QUENVAR_EXPECT_DIARY_LOCK(WidePath(folder_));
    CommitAnswer answer;
    // A commit with nothing staged is saved as it is.
    answer.saved = !spoilt_ && renames_.empty() && removals_.empty();
    CommitRecord record;
    if (spoilt_ || answer.saved || !RecordOfStaged(record)) {
        Abandon();
        return answer;
    }
    if (renames_.size() == 1 && removals_.empty())
        return CommitOneFile(record);
    return CommitWithRecord(record);
}

CommitAnswer DiaryCommit::CommitWithRecord(const CommitRecord& record)
{
    CommitAnswer answer;
    const bool written = SafeFile::Replace(WidePath(Join(folder_, CommitRecord::FileName)), record.Text(),
                                           SafeFile::FolderSync::Later);
    if (!written || !SyncFolder(folder_)) {
        if (written)
            SafeFile::NoteFailedStep(WidePath(folder_));
        NoteRecordFailure();
        Abandon();
        return answer;
    }
    // From here the commit is made: whatever fails is finished by the
    // next lock holder, and meanwhile nothing the record names is removed.
    renames_.clear();
    removals_.clear();
    done_ = true;
    answer.saved = true;
    Stop stop;
    if (CarryOut(folder_, record, stop)) {
        RemoveRecord(folder_);  // else the next lock holder finds all done
        return answer;
    }
    // Tried once more, as the next lock holder would; what stays is told.
    wxString report;
    if (DiaryRecovery::Settle(folder_, report, stop) != DiaryRecovery::Outcome::Finished)
        answer.unfinished = UnfinishedStep{WidePath(stop.file), stop.inPlace};
    return answer;
}

// One file and nothing to remove: its rename alone is the commit.
CommitAnswer DiaryCommit::CommitOneFile(const CommitRecord& record)
{
    CommitAnswer answer;
    const std::string target = Join(folder_, renames_.front().target);
    if (!RenameStep(Join(folder_, renames_.front().temporary), target)) {
        SafeFile::NoteFailedStep(WidePath(target));
        Abandon();
        return answer;
    }
    renames_.clear();
    answer.saved = true;
    if (SyncFolder(FolderOf(target)) || SyncFolder(FolderOf(target))) {
        Abandon();
        return answer;
    }
    // The new file is in place, its lasting through a power cut in doubt:
    // a record of its rename, done already, has the next lock holder sync
    // its folder again.
    answer.unfinished = UnfinishedStep{WidePath(FolderOf(target)), true};
    done_ = true;
    answer.unfinished.kept = SafeFile::Replace(WidePath(Join(folder_, CommitRecord::FileName)), record.Text());
    if (answer.unfinished.kept)
        WaitingSaves::Note(folder_, answer.unfinished.file);
    else
        RemoveRecord(folder_);
    return answer;
}

bool DiaryCommit::FinishWaiting()
{
    return DiaryRecovery::FinishWaiting(folder_);
}
