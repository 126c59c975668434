/*
 * Moves a diary's files out of the way and a restored copy's files in, and undoes both when a step
 * fails. Place gathers the two file lists under the lock and hands them to Exchange, whose two
 * MoveAll passes do the moving. Listed paths start with a slash, so a root and a path join by
 * plain concatenation. What was moved or made is noted in member lists that RollBack walks
 * backwards; nothing empties them, so an object serves one Place.
 */
#include "services/DiaryCopyPlacement.h"

#include "model/CommitFileNames.h"
#include "model/DiaryLock.h"
#include "model/DiaryRecovery.h"
#include "model/FilePaths.h"
#include "model/SafeFile.h"
#include "model/Start.h"

#include <wx/dir.h>
#include <wx/log.h>
#include <wx/string.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

namespace {

// One hook shared by every object; while it is empty it tests false and Move goes straight to the
// rename.
DiaryCopyPlacement::StepHook& Hook()
{
    static DiaryCopyPlacement::StepHook hook;
    return hook;
}

// lstat does not follow links, so a link whose target is gone still counts and is moved aside.
bool Exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop could go round without progress.
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Where a rename cannot cross file systems: the bytes go to a temporary
// file beside the target, synced, renamed over it, and only then does the
// source go.
bool CopyAcross(const std::string& from, const std::string& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info;
    std::string temporary = to + ".restoreXXXXXX";
    const int out = ::fstat(in, &info) == 0 ? ::mkstemp(&temporary[0]) : -1;
    // mkstemp makes the file with mode 0600; the source's permission bits replace that, as 0100644
    // & 07777 gives 0644.
    bool ok = out >= 0 && ::fchmod(out, info.st_mode & 07777) == 0;
    char buffer[65536];
    // A read of 0 ends the loop at the end of the file; an interrupted read leaves ok true and is
    // tried again.
    for (ssize_t got; ok && (got = ::read(in, buffer, sizeof buffer)) != 0;)
        ok = got > 0 ? WriteAll(out, buffer, static_cast<size_t>(got)) : errno == EINTR;
    ok = ok && ::fsync(out) == 0;
    ::close(in);
    // close stands first so that it runs even after a failure; its own error counts, as a late
    // write error may show only here.
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), to.c_str()) == 0;
    if (!ok) {
        if (out >= 0)
            ::unlink(temporary.c_str());
        return false;
    }
    return ::unlink(from.c_str()) == 0;
}

void ListFiles(const std::string& root, const std::string& relative, std::vector<std::string>& files,
               std::string& odd)
{
    DIR* dir = ::opendir((root + relative).c_str());
    if (!dir) {
        odd = root + relative;
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir gives no set order; sorting fixes the order of the moves and which odd file is
    // named.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = relative + "/" + name;
        struct stat info;
        if (::lstat((root + path).c_str(), &info) != 0 || !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode))) {
            odd = root + path;
            return;
        }
        // Only files are listed, so an empty folder of the copy is not made in the diary.
        if (S_ISDIR(info.st_mode))
            ListFiles(root, path, files, odd);
        else if (!DiaryLock::IsLockFileName(wxString::FromUTF8(name)) && !CommitFileNames::IsCommitFile(name))
            files.push_back(path);
        if (!odd.empty())
            return;
    }
}

// The files a restore takes away even where the archive has none: the
// registered month files and every picture of their years (names with a
// dot, not hidden), relative to the diary folder.
std::vector<std::string> LeavingFiles(const wxString& diaryFolder)
{
    const Start diary;
    std::vector<std::string> leaving;
    // Keeps wxWidgets from logging an error when a year has no picture folder to open.
    wxLogNull quiet;
    for (const wxString& monthFile : diary.ListDataFiles(diary.ReadSettingLines())) {
        const wxString yearFolder = wxString("/") + Config::DataFolderName + "/" + diary.GetDataFileYear(monthFile);
        if (diary.GetDataFilePath(monthFile).empty())
            continue;
        leaving.push_back(FilePaths::NativePath(yearFolder + "/" + monthFile));
        const wxString imageFolder = yearFolder + "/" + Config::ImageFolderName;
        wxDir pictures(diaryFolder + imageFolder);
        wxString name;
        for (bool found = pictures.IsOpened() && pictures.GetFirst(&name, "*.*", wxDIR_FILES); found;
             found = pictures.GetNext(&name))
            leaving.push_back(FilePaths::NativePath(imageFolder + "/" + name));
    }
    return leaving;
}

}  // namespace

void DiaryCopyPlacement::SetStepHook(StepHook hook)
{
    Hook() = std::move(hook);
}

DiaryCopyPlacement::DiaryCopyPlacement(std::string copyFolder, std::string diaryFolder, std::string asideFolder)
    : copy_(std::move(copyFolder)), diary_(std::move(diaryFolder)), aside_(std::move(asideFolder))
{
}

bool DiaryCopyPlacement::ListCopy(std::vector<std::string>& files)
{
    files.clear();
    failed_.clear();
    ListFiles(copy_, std::string(), files, failed_);
    return failed_.empty();
}

bool DiaryCopyPlacement::Move(const std::string& from, const std::string& to)
{
    if (Hook() && !Hook()(to))
        return false;
    // rename replaces an existing target without asking, which is why Exchange first moves such
    // files aside.
    if (::rename(from.c_str(), to.c_str()) == 0)
        return true;
    return errno == EXDEV && CopyAcross(from, to);
}

// Makes the folders of `relative` below `root` that are missing; those
// made below the diary are noted, so a failed restore takes them out again.
bool DiaryCopyPlacement::MakeParents(const std::string& root, const std::string& relative)
{
    // The search starts past the leading slash: for "/a/b/c.txt" the folders are "/a" and then
    // "/a/b".
    for (size_t slash = relative.find('/', 1); slash != std::string::npos; slash = relative.find('/', slash + 1)) {
        const std::string folder = root + relative.substr(0, slash);
        struct stat info;
        if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        if (::mkdir(folder.c_str(), 0777) != 0) {
            failed_ = folder;
            return false;
        }
        if (root == diary_)
            madeFolders_.push_back(folder);
    }
    return true;
}

DiaryCopyPlacement::Result DiaryCopyPlacement::Place()
{
    const wxString diaryFolder(diary_.c_str(), *wxConvFileName);
    const DiaryLock lock(diaryFolder);
    // Files moved in over a save kept by its record would be overwritten by
    // it, or named as its own, when the record is finished later.
    if (!DiaryRecovery::FinishWaiting(diary_)) {
        failed_ = FilePaths::NativePath(SafeFile::LastFailure().path);
        return Result::HeldBack;
    }
    std::vector<std::string> incoming;
    if (!ListCopy(incoming))
        return Result::Refused;
    // LeavingFiles runs before the first move, while the year folders still hold their pictures.
    return Exchange(incoming, LeavingFiles(diaryFolder));
}

DiaryCopyPlacement::Result DiaryCopyPlacement::Exchange(const std::vector<std::string>& incoming,
                                                        const std::vector<std::string>& leaving)
{
    // A set, since a path that both leaves and comes in must be moved once; a second rename would
    // find no source.
    std::set<std::string> aside;
    for (const std::string& path : leaving)
        if (Exists(diary_ + path))
            aside.insert(path);
    for (const std::string& path : incoming)
        if (Exists(diary_ + path))
            aside.insert(path);

    // mkdir fails on a folder that already exists, so files set aside earlier cannot mix with
    // these.
    if (::mkdir(aside_.c_str(), 0700) != 0) {
        failed_ = aside_;
        return Result::Unchanged;
    }
    if (MoveAll(aside, diary_, aside_, movedAside_) && MoveAll(incoming, copy_, diary_, movedIn_))
        return Result::Placed;
    return RollBack() ? Result::Unchanged : Result::Stuck;
}

template <typename Paths>
bool DiaryCopyPlacement::MoveAll(const Paths& paths, const std::string& from, const std::string& to,
                                 std::vector<std::string>& moved)
{
    for (const std::string& path : paths) {
        if (!MakeParents(to, path) || !Move(from + path, to + path)) {
            // MakeParents may have named a folder already; otherwise the diary's path is named,
            // whichever way the file was going.
            if (failed_.empty())
                failed_ = diary_ + path;
            return false;
        }
        moved.push_back(path);
    }
    return true;
}

bool DiaryCopyPlacement::RollBack()
{
    bool whole = true;
    // Files that came in go first: unlinked later, they would take the old files just moved back
    // to the same paths.
    for (auto it = movedIn_.rbegin(); it != movedIn_.rend(); ++it)
        whole = ::unlink((diary_ + *it).c_str()) == 0 && whole;
    for (auto it = movedAside_.rbegin(); it != movedAside_.rend(); ++it) {
        const std::string& path = *it;
        // Calls rename directly rather than Move, so the step hook cannot fail the way back.
        if (::rename((aside_ + path).c_str(), (diary_ + path).c_str()) != 0 &&
            !(errno == EXDEV && CopyAcross(aside_ + path, diary_ + path)))
            whole = false;
    }
    // Backwards, inner folders go before outer ones; rmdir takes only empty folders, so one that
    // still holds something stays.
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it)
        ::rmdir(it->c_str());
    return whole;
}
