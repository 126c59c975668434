/*
 * Makes a uniquely named folder and keeps its path in path_, from which the other methods build
 * theirs, so Make must have succeeded before they mean anything.
 */
#include "services/RestoreWorkFolder.h"

#include "model/Config.h"
#include "model/FilePaths.h"

#include <wx/filefn.h>

#include <ftw.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <string>

namespace {

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    // A nonzero result would end the nftw walk; zero lets it go on past an entry that cannot be
    // removed.
    return 0;
}

}  // namespace

bool RestoreWorkFolder::Make(const wxString& diaryFolder)
{
    std::string pattern = FilePaths::NativePath(diaryFolder + "/.velmora-restore-XXXXXX");
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
    // buffer.
    if (!::mkdtemp(&pattern[0]))
        return false;
    path_ = wxString(pattern.c_str(), *wxConvFileName);
    return true;
}

wxString RestoreWorkFolder::CopiedDiary() const
{
    return path_ + "/" + Config::DiaryFolderName;
}

wxString RestoreWorkFolder::AsideFolder() const
{
    return path_ + "/previous";
}

bool RestoreWorkFolder::HoldsDiary() const
{
    return wxFileExists(CopiedDiary() + "/" + Config::SettingsFileName);
}

bool RestoreWorkFolder::NoRoomLeft() const
{
    const unsigned long long AlmostNothing = 1024 * 1024;
    struct statvfs room;
    // A failed statvfs gives false, so an unknown amount of room does not count as full.
    return ::statvfs(FilePaths::NativePath(path_).c_str(), &room) == 0 &&
           static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < AlmostNothing;
}

// FTW_DEPTH visits a folder after its contents, so remove finds it empty.
void RestoreWorkFolder::Remove() const
{
    ::nftw(FilePaths::NativePath(path_).c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}
