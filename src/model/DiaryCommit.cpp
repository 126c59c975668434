#include "model/DiaryCommit.h"

#include "model/Config.h"
#include "model/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <sstream>

namespace {

const char* const RecordName = ".quenvar-commit";
const char* const RecordHeading = "quenvar commit record 1";
const char* const Staging = "staging";
const char* const Committed = "commit";
// Temporary files of a commit: "." + the target's name + this, the X's
// made unique.
const char* const TemporaryMark = ".commitXXXXXX";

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

void SyncFolder(const std::string& folder)
{
    SafeFile::SyncFolderOf(WidePath(folder + "/."));
}

bool Exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsCommitTemporary(const std::string& name)
{
    const std::string mark = std::string(TemporaryMark).substr(0, 7);  // ".commit"
    return name.size() > mark.size() + 7 && name[0] == '.' &&
           name.compare(name.size() - mark.size() - 6, mark.size(), mark) == 0;
}

void RemoveCommitTemporaries(const std::string& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (IsCommitTemporary(name))
            ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(listing);
    SyncFolder(folder);
}

std::vector<std::string> SubFolders(const std::string& folder)
{
    std::vector<std::string> found;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return found;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info;
        if (name != "." && name != ".." && ::lstat((folder + "/" + name).c_str(), &info) == 0 &&
            S_ISDIR(info.st_mode))
            found.push_back(folder + "/" + name);
    }
    ::closedir(listing);
    return found;
}

// Every folder where a commit writes: the diary folder, and the year
// folders with their picture folders.
std::vector<std::string> CommitFolders(const std::string& diary)
{
    std::vector<std::string> folders{diary};
    const std::string data = diary + "/" + Config::DataFolderName;
    for (const std::string& year : SubFolders(data)) {
        folders.push_back(year);
        folders.push_back(year + "/" + Config::ImageFolderName);
    }
    return folders;
}

// The renames and removals of a record, carried out; each step may have
// been done before a crash, so a missing temporary or removed file is no
// fault.
void CarryOut(const std::string& diary, const std::vector<std::pair<std::string, std::string>>& renames,
              const std::vector<std::string>& removals)
{
    std::set<std::string> touched;
    for (const auto& rename : renames) {
        const std::string temporary = diary + "/" + rename.first;
        const std::string target = diary + "/" + rename.second;
        if (Exists(temporary) && ::rename(temporary.c_str(), target.c_str()) == 0)
            touched.insert(FolderOf(target));
    }
    for (const std::string& folder : touched)
        SyncFolder(folder);
    touched.clear();
    for (const std::string& removal : removals) {
        const std::string path = diary + "/" + removal;
        if (::unlink(path.c_str()) == 0)
            touched.insert(FolderOf(path));
    }
    for (const std::string& folder : touched)
        SyncFolder(folder);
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

void RemoveRecord(const std::string& diary)
{
    ::unlink((diary + "/" + RecordName).c_str());
    SyncFolder(diary);
}

}  // namespace

DiaryCommit::DiaryCommit(const wxString& diaryFolder) : folder_(Trimmed(NativePath(diaryFolder))) {}

DiaryCommit::~DiaryCommit()
{
    if (!done_)
        Abandon();
    if (fileSystem_ >= 0)
        ::close(fileSystem_);
}

void DiaryCommit::SetWithoutRecordForTesting(bool without)
{
    withoutRecord = without;
}

bool DiaryCommit::Relative(const wxString& path, std::string& relative) const
{
    const std::string native = NativePath(path);
    const std::string prefix = folder_ + "/";
    if (native.compare(0, prefix.size(), prefix) != 0 || native.find('\n') != std::string::npos ||
        native.find('\t') != std::string::npos || native.find("/../") != std::string::npos) {
        SafeFile::NoteFailure(path, SafeFile::FailureReason::Other);
        return false;
    }
    relative = native.substr(prefix.size());
    return true;
}

bool DiaryCommit::Begin()
{
    if (begun_)
        return true;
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
    // a crash removes the temporary files of this commit.
    begun_ = SafeFile::Replace(WidePath(folder_ + "/" + RecordName),
                               std::string(RecordHeading) + "\n" + Staging + "\n");
    return begun_;
}

// Whether the file at `path` is made durable by the sync of the diary's
// file system; a folder mounted or linked from elsewhere is not.
bool DiaryCommit::OnDiaryFileSystem(const wxString& path) const
{
    struct stat info;
    return fileSystem_ >= 0 && ::stat(FolderOf(NativePath(path)).c_str(), &info) == 0 && info.st_dev == device_;
}

bool DiaryCommit::SyncStaged()
{
    if (!syncPending_)
        return true;
    if (::syncfs(fileSystem_) != 0) {
        SafeFile::NoteFailure(WidePath(folder_), errno == ENOSPC || errno == EDQUOT
                                                     ? SafeFile::FailureReason::DiskFull
                                                     : SafeFile::FailureReason::Other);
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
    for (const Rename& rename : renames_)
        if (rename.target == relative)
            return true;
    return false;
}

bool DiaryCommit::StageFile(const wxString& path, const std::string& bytes)
{
    if (withoutRecord)
        return SafeFile::Replace(path, bytes);
    std::string target;
    wxString temporaryPath;
    if (spoilt_ || !Relative(path, target) || !Begin()) {
        spoilt_ = true;
        return false;
    }
    const bool syncLater = OnDiaryFileSystem(path);
    if (!SafeFile::WriteBeside(path, bytes, TemporaryMark, temporaryPath,
                               syncLater ? SafeFile::FileSync::Later : SafeFile::FileSync::Now)) {
        spoilt_ = true;
        return false;
    }
    syncPending_ = syncPending_ || syncLater;
    std::string temporary;
    // A file reached through a link outside the diary is not the diary's.
    if (!Relative(temporaryPath, temporary) || FolderOf(temporary) != FolderOf(target)) {
        ::unlink(NativePath(temporaryPath).c_str());
        spoilt_ = true;
        return false;
    }
    for (Rename& rename : renames_) {
        if (rename.target == target) {
            ::unlink((folder_ + "/" + rename.temporary).c_str());
            rename.temporary = temporary;
            return true;
        }
    }
    renames_.push_back(Rename{temporary, target});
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
    if (withoutRecord) {
        ::unlink(NativePath(path).c_str());
        return;
    }
    std::string relative;
    if (Relative(path, relative))
        removals_.push_back(relative);
}

void DiaryCommit::Abandon()
{
    for (const Rename& rename : renames_)
        ::unlink((folder_ + "/" + rename.temporary).c_str());
    renames_.clear();
    removals_.clear();
    if (begun_)
        RemoveRecord(folder_);
    begun_ = false;
    done_ = true;
}

bool DiaryCommit::Commit()
{
    if (spoilt_) {
        Abandon();
        return false;
    }
    std::vector<std::pair<std::string, std::string>> renames;
    std::ostringstream record;
    record << RecordHeading << "\n" << Committed << "\n";
    for (const Rename& rename : renames_) {
        renames.emplace_back(rename.temporary, rename.target);
        record << "rename\t" << rename.temporary << "\t" << rename.target << "\n";
    }
    for (const std::string& removal : removals_)
        record << "remove\t" << removal << "\n";
    if (renames.empty() && removals_.empty()) {
        Abandon();
        return true;
    }
    // Nothing is renamed into place before its bytes are on the disk.
    if (!SyncStaged()) {
        Abandon();
        return false;
    }
    // One file and nothing to remove: its rename alone is the commit.
    if (renames.size() == 1 && removals_.empty()) {
        const std::string target = folder_ + "/" + renames.front().second;
        if (::rename((folder_ + "/" + renames.front().first).c_str(), target.c_str()) != 0) {
            SafeFile::NoteFailure(WidePath(target), SafeFile::FailureReason::Other);
            Abandon();
            return false;
        }
        SyncFolder(FolderOf(target));
        RemoveRecord(folder_);
        renames_.clear();
        done_ = true;
        return true;
    }
    if (!SafeFile::Replace(WidePath(folder_ + "/" + RecordName), record.str())) {
        Abandon();
        return false;
    }
    // From here the commit is made: a crash is finished by Recover.
    CarryOut(folder_, renames, removals_);
    RemoveRecord(folder_);
    renames_.clear();
    removals_.clear();
    done_ = true;
    return true;
}

bool DiaryCommit::Recover(const wxString& diaryFolder)
{
    const std::string diary = Trimmed(NativePath(diaryFolder));
    const std::string recordPath = diary + "/" + RecordName;
    if (!Exists(recordPath))
        return true;
    std::string bytes;
    if (!SafeFile::ReadAll(WidePath(recordPath), bytes))
        return false;
    std::istringstream lines(bytes);
    std::string heading;
    std::string state;
    std::getline(lines, heading);
    std::getline(lines, state);
    if (heading != RecordHeading)
        return false;  // not ours to judge: leave it as it is
    if (state == Staging) {
        for (const std::string& folder : CommitFolders(diary))
            RemoveCommitTemporaries(folder);
        RemoveRecord(diary);
        return true;
    }
    if (state != Committed)
        return false;
    std::vector<std::pair<std::string, std::string>> renames;
    std::vector<std::string> removals;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string what;
        std::string first;
        std::string second;
        std::getline(fields, what, '\t');
        std::getline(fields, first, '\t');
        std::getline(fields, second, '\t');
        if (first.empty() || first.find("..") != std::string::npos || second.find("..") != std::string::npos)
            return false;
        if (what == "rename" && !second.empty())
            renames.emplace_back(first, second);
        else if (what == "remove")
            removals.push_back(first);
        else
            return false;
    }
    CarryOut(diary, renames, removals);
    // Temporaries of files staged twice, or of a commit that never was.
    for (const std::string& folder : CommitFolders(diary))
        RemoveCommitTemporaries(folder);
    RemoveRecord(diary);
    return true;
}
