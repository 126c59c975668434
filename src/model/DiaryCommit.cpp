#include "model/DiaryCommit.h"

#include "model/DiaryLock.h"
#include "model/FileLimits.h"
#include "model/SafeFile.h"

#include <wx/intl.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <set>

namespace {

using Step = SafeFile::Step;

bool withoutRecord = false;

std::string NativePath(const wxString& path)
{
    return std::string(path.fn_str());
}

wxString WidePath(const std::string& path)
{
    return wxString(path.c_str(), wxConvFile);
}

std::string Trimmed(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string Join(const std::string& diary, const std::string& relative)
{
    return relative.empty() ? diary : diary + "/" + relative;
}

std::string RealPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Whether the folder of the relative path is, every link resolved, that
// same folder inside the diary's real folder: a linked folder on the way
// would lead a rename or a removal elsewhere. Each folder is resolved
// once: `checked` holds those found real.
bool InRealFolder(const std::string& diary, const std::string& realDiary, const std::string& relative,
                  std::set<std::string>& checked)
{
    const size_t slash = relative.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : relative.substr(0, slash);
    if (checked.count(folder) > 0)
        return true;
    if (realDiary.empty() || RealPath(Join(diary, folder)) != Join(realDiary, folder))
        return false;
    checked.insert(folder);
    return true;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// A name that holds a folder, a link or anything but a plain file is taken.
bool PlainOrMissing(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? S_ISREG(info.st_mode) : errno == ENOENT;
}

bool SyncFolder(const std::string& folder)
{
    return SafeFile::SyncFolderOf(WidePath(folder + "/."));
}

bool RenameStep(const std::string& from, const std::string& to)
{
    return !SafeFile::StepFails(Step::Rename, to) && ::rename(from.c_str(), to.c_str()) == 0;
}

// A file already gone is removed.
bool RemoveStep(const std::string& path)
{
    return !SafeFile::StepFails(Step::Remove, path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

const char* const SetAsideMark = ".refused-";

// What a commit cut short while staging left: the temporary files its
// record names (in real folders of the diary, InRealFolders), none of them
// in place yet. Only those go, and only plain files; a file of the same
// form that the commit did not make (a user's, or one kept with a record
// set aside) stays.
bool RemoveStagedTemporaries(const std::string& diary, const CommitRecord& record)
{
    std::set<std::string> touched;
    bool removed = true;
    for (const std::string& temporary : record.temporaries) {
        const std::string path = Join(diary, temporary);
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        removed = RemoveStep(path) && removed;
        touched.insert(FolderOf(path));
    }
    for (const std::string& folder : touched)
        removed = SyncFolder(folder) && removed;
    return removed;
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

bool RemoveRecord(const std::string& diary)
{
    return RemoveStep(Join(diary, CommitRecord::FileName)) && SyncFolder(diary);
}

// Where a record's carrying out stopped: the file not put in place, or
// the file or folder of a later step once every file is in place.
struct Stop {
    std::string file;
    bool inPlace = false;
};

// The renames and removals of a record, each checked, the folders synced
// after the renames and again after the removals. A rename whose temporary
// is gone was done before a crash (Recover checked its target). At the
// first failure it stops, before any removal when a rename failed, with
// `stop` naming the file or folder.
bool CarryOut(const std::string& diary, const CommitRecord& record, Stop& stop)
{
    std::set<std::string> touched;
    stop = Stop();
    for (const CommitRecord::Rename& rename : record.renames) {
        const std::string temporary = Join(diary, rename.temporary);
        stop.file = Join(diary, rename.target);
        if (Exists(temporary) && !RenameStep(temporary, stop.file))
            return false;
        touched.insert(FolderOf(stop.file));
    }
    stop.inPlace = true;
    for (const std::string& folder : touched)
        if (!SyncFolder(stop.file = folder))
            return false;
    touched.clear();
    for (const std::string& removal : record.removals) {
        stop.file = Join(diary, removal);
        if (!RemoveStep(stop.file))
            return false;
        touched.insert(FolderOf(stop.file));
    }
    for (const std::string& folder : touched)
        if (!SyncFolder(stop.file = folder))
            return false;
    stop = Stop();
    return true;
}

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

std::mutex& ReportsGuard()
{
    static std::mutex guard;
    return guard;
}

wxArrayString& Reports()
{
    static wxArrayString reports;
    return reports;
}

void Report(const wxString& text)
{
    const std::lock_guard<std::mutex> hold(ReportsGuard());
    Reports().Add(text);
}

// Moves a record that cannot be trusted out of the way, whole, under a
// name no recovery reads, and reports it.
bool SetAside(const std::string& diary, const wxString& reason, wxString& report)
{
    char stamp[32];
    const time_t now = ::time(nullptr);
    struct tm local;
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = Join(diary, std::string(CommitRecord::FileName) + SetAsideMark + stamp);
    for (int n = 2; Exists(aside); ++n)
        aside = Join(diary, std::string(CommitRecord::FileName) + SetAsideMark + stamp + "-" + std::to_string(n));
    if (!RenameStep(Join(diary, CommitRecord::FileName), aside) || !SyncFolder(diary))
        report = wxString::Format(
            // TRANSLATORS: %s is the diary folder; the second %s says why.
            _("The diary folder %s holds a record of an unfinished save that cannot be trusted (%s). Nothing in it "
              "was carried out, but it could not be set aside; no save can be made until it is removed."),
            WidePath(diary), reason);
    else
        report = wxString::Format(
        // TRANSLATORS: the first %s is the diary folder, the second says why, the third is a file name.
        _("The diary folder %s held a record of an unfinished save that cannot be trusted (%s). Nothing in it was "
          "carried out; it was set aside as %s."),
        WidePath(diary), reason, WidePath(aside.substr(aside.rfind('/') + 1)));
    return false;
}

bool Unfinished(const std::string& diary, const Stop& stop, wxString& report)
{
    report = wxString::Format(
        stop.inPlace
            // TRANSLATORS: %s is the diary folder, the second %s a file or folder in it.
            ? _("A save in the diary folder %s could not be finished: its last step on %s failed. It is finished "
                "the next time the diary is changed; until then no other save can be made.")
            // TRANSLATORS: %s is the diary folder, the second %s a file in it.
            : _("A save in the diary folder %s could not be finished: %s could not be put in place. It is finished "
                "the next time the diary is changed; until then no other save can be made."),
        WidePath(diary), WidePath(stop.file));
    return false;
}

// Whether each rename of the record either waits with its temporary file
// as the record describes it, or was done and its target is that file. A
// temporary is a new file of the commit's own: one that has another name
// too (a hard link to a file elsewhere) would make that file the diary's.
bool MatchesFiles(const std::string& diary, const CommitRecord& record)
{
    for (const CommitRecord::Rename& rename : record.renames) {
        uint64_t size = 0;
        uint64_t digest = 0;
        const std::string temporary = Join(diary, rename.temporary);
        const bool waiting = Exists(temporary);
        if (!CommitRecord::DigestOfFile(waiting ? temporary : Join(diary, rename.target), size, digest, waiting) ||
            size != rename.size || digest != rename.digest)
            return false;
    }
    return true;
}

// Whether every file the record names lies in a real folder of the diary.
bool InRealFolders(const std::string& diary, const CommitRecord& record)
{
    const std::string realDiary = RealPath(diary);
    std::set<std::string> checked;
    for (const CommitRecord::Rename& rename : record.renames)
        if (!InRealFolder(diary, realDiary, rename.target, checked))
            return false;
    for (const std::string& removal : record.removals)
        if (!InRealFolder(diary, realDiary, removal, checked))
            return false;
    for (const std::string& temporary : record.temporaries)
        if (!InRealFolder(diary, realDiary, temporary, checked))
            return false;
    return true;
}

// Finishes or discards the record an interrupted commit left (Recover);
// false, with `report` saying why in words, when it is set aside or stays,
// and `stop` naming what it waits on when it stays.
bool Finish(const std::string& diary, wxString& report, Stop& stop)
{
    stop = Stop{diary, false};
    const std::string recordPath = Join(diary, CommitRecord::FileName);
    struct stat info;
    if (::lstat(recordPath.c_str(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISREG(info.st_mode))
        return SetAside(diary, _("it is not a plain file"), report);
    const wxString tooLong = _("it names more files than a save of this program does");
    // Not even read: no commit writes a record of that size.
    if (static_cast<uint64_t>(info.st_size) > FileLimits::CommitRecordBytes)
        return SetAside(diary, tooLong, report);
    CommitRecord record;
    CommitRecord::Fault fault = CommitRecord::Fault::None;
    if (!record.ReadFile(recordPath, fault)) {
        // TRANSLATORS: %s is a file in the diary folder.
        report = wxString::Format(_("%s cannot be read; no save can be made until it can."), WidePath(recordPath));
        return false;
    }
    switch (fault) {
    case CommitRecord::Fault::NotWhole:
        return SetAside(diary, _("it is cut short or was not written by this program"), report);
    case CommitRecord::Fault::UnknownPath:
        return SetAside(diary, _("it names files that a save does not write"), report);
    case CommitRecord::Fault::TooLong:
        return SetAside(diary, tooLong, report);
    case CommitRecord::Fault::Conflicting:
        return SetAside(diary, _("it puts two files in one place, or removes one that it puts in place"), report);
    case CommitRecord::Fault::None:
        break;
    }
    if (!InRealFolders(diary, record))
        return SetAside(diary, _("it leads outside the diary folder"), report);
    if (record.state == CommitRecord::State::Staging) {
        if (RemoveStagedTemporaries(diary, record) && RemoveRecord(diary))
            return true;
        return Unfinished(diary, stop, report);
    }
    if (!MatchesFiles(diary, record))
        return SetAside(diary, _("the files it names are missing or differ from those it describes"), report);
    if (!CarryOut(diary, record, stop))
        return Unfinished(diary, stop, report);
    if (!RemoveRecord(diary))
        return Unfinished(diary, stop = Stop{diary, true}, report);
    return true;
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

wxArrayString DiaryCommit::TakeRecoveryReports()
{
    const std::lock_guard<std::mutex> hold(ReportsGuard());
    wxArrayString reports;
    reports.swap(Reports());
    return reports;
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
    return false;
}

// The name of a new temporary file for the target, written into the
// staging record before the file is made: a name no file holds, since the
// clean-up after a crash removes what the record names. Not synced: a
// crash that keeps the file keeps the line written before it, and the
// sync before the renames makes both last.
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
    if (!SafeFile::Fits(path, bytes.size(), limit) || !Begin()) {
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
    if (Admit(path, relative) && CommitRecord::IsPicture(relative))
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

CommitAnswer DiaryCommit::Commit()
{
    QUENVAR_EXPECT_DIARY_LOCK(WidePath(folder_));
    CommitAnswer answer;
    if (spoilt_) {
        Abandon();
        return answer;
    }
    answer.saved = true;
    if (renames_.empty() && removals_.empty()) {
        Abandon();
        return answer;
    }
    answer.saved = false;
    // Nothing is renamed into place before its bytes are on the disk, and
    // nothing over a name that something other than a plain file took
    // since it was staged.
    if (!SyncStaged()) {
        Abandon();
        return answer;
    }
    for (const CommitRecord::Rename& rename : renames_) {
        if (!PlainOrMissing(Join(folder_, rename.target))) {
            SafeFile::NoteFailure(WidePath(Join(folder_, rename.target)), SafeFile::FailureReason::Other);
            Abandon();
            return answer;
        }
    }
    CommitRecord record;
    record.state = CommitRecord::State::Committed;
    record.renames = renames_;
    record.removals = removals_;
    // Nothing is written that a recovery would set aside half carried out.
    const CommitRecord::Fault fault = record.Check();
    if (fault != CommitRecord::Fault::None) {
        SafeFile::NoteFailure(WidePath(folder_), fault == CommitRecord::Fault::TooLong
                                                     ? SafeFile::FailureReason::TooLarge
                                                     : SafeFile::FailureReason::Other);
        Abandon();
        return answer;
    }
    // One file and nothing to remove: its rename alone is the commit.
    if (renames_.size() == 1 && removals_.empty()) {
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
        // The new file is in place, its lasting through a power cut in
        // doubt: a record of its rename, done already, has the next lock
        // holder sync its folder again.
        answer.unfinished = UnfinishedStep{WidePath(FolderOf(target)), true};
        done_ = true;
        answer.unfinished.kept = SafeFile::Replace(WidePath(Join(folder_, CommitRecord::FileName)), record.Text());
        if (!answer.unfinished.kept)
            RemoveRecord(folder_);
        return answer;
    }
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
    if (!Finish(folder_, report, stop))
        answer.unfinished = UnfinishedStep{WidePath(stop.file), stop.inPlace};
    return answer;
}

bool DiaryCommit::FinishWaiting()
{
    if (!Exists(Join(folder_, CommitRecord::FileName)))
        return true;
    wxString report;
    Stop stop;
    if (Finish(folder_, report, stop))
        return true;
    // A record set aside is out of the way, and told of.
    if (!Exists(Join(folder_, CommitRecord::FileName))) {
        Report(report);
        return true;
    }
    SafeFile::NoteFailure(WidePath(stop.file), SafeFile::FailureReason::EarlierSaveWaits);
    return false;
}

bool DiaryCommit::Recover(const wxString& diaryFolder)
{
    wxString report;
    Stop stop;
    if (Finish(Trimmed(NativePath(diaryFolder)), report, stop))
        return true;
    Report(report);
    return false;
}
