/*
 * Carries out the file operations of a commit record: CarryOut moves each temporary onto its
 * target, syncs the folders touched, and only then removes files and syncs again. It leaves the
 * record itself on disk, so RemoveRecord belongs after a CarryOut that succeeded; until then an
 * interrupted run can be repeated from the record.
 */
#include "model/CommitSteps.h"

#include "model/SafeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace CommitSteps {

using Step = SafeFile::Step;

std::string Trimmed(std::string folder)
{
    // Stopping at one character keeps the root: "/a//" becomes "/a", "/" stays "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string Join(const std::string& diary, const std::string& relative)
{
    return relative.empty() ? diary : diary + "/" + relative;
}

bool InRealFolder(const std::string& diary, const std::string& realDiary, const std::string& relative,
                  std::set<std::string>& checked)
{
    const std::string folder = FilePaths::FolderOfRelative(relative);
    if (checked.count(folder) > 0)
        return true;
    // An empty realDiary is refused first, since Join would turn it and "data" into "/data".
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

bool PlainOrMissing(const std::string& path)
{
    struct stat info;
    // Only ENOENT counts as missing; another error, such as a denied search, gives false.
    return ::lstat(path.c_str(), &info) == 0 ? S_ISREG(info.st_mode) : errno == ENOENT;
}

bool SyncFolder(const std::string& folder)
{
    // With "/." added, the folder itself is what stands before the last separator.
    return SafeFile::SyncFolderOf(WidePath(folder + "/."));
}

bool RenameStep(const std::string& from, const std::string& to)
{
    return !SafeFile::StepFails(Step::Rename, to) && ::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveStep(const std::string& path)
{
    return !SafeFile::StepFails(Step::Remove, path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool RemoveRecord(const std::string& diary)
{
    return RemoveStep(Join(diary, CommitRecord::FileName)) && SyncFolder(diary);
}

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
    // Success clears inPlace too, so it stays true only for a failure after the renames.
    stop = Stop();
    return true;
}

}  // namespace CommitSteps
