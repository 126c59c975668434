#ifndef QUENVAR_MODEL_COMMITSTEPS_H
#define QUENVAR_MODEL_COMMITSTEPS_H

#include "model/CommitRecord.h"
#include "model/FilePaths.h"

#include <wx/string.h>

#include <set>
#include <string>

// The file-system steps that writing a commit (DiaryCommit) and finishing
// a record found on disk (DiaryRecovery) share; paths are native, the
// diary folder without a trailing slash.
namespace CommitSteps {

using FilePaths::FolderOf;
using FilePaths::NativePath;
using FilePaths::RealPath;
using FilePaths::WidePath;
// The folder without trailing slashes.
std::string Trimmed(std::string folder);
std::string Join(const std::string& diary, const std::string& relative);

// Whether the folder of the relative path is, every link resolved, that
// same folder inside the diary's real folder: a linked folder on the way
// would lead a rename or a removal elsewhere. Each folder is resolved
// once: `checked` holds those found real.
bool InRealFolder(const std::string& diary, const std::string& realDiary, const std::string& relative,
                  std::set<std::string>& checked);

bool Exists(const std::string& path);
// A name that holds a folder, a link or anything but a plain file is taken.
bool PlainOrMissing(const std::string& path);

bool SyncFolder(const std::string& folder);
bool RenameStep(const std::string& from, const std::string& to);
// A file already gone is removed.
bool RemoveStep(const std::string& path);
bool RemoveRecord(const std::string& diary);

// Where a record's carrying out stopped: the file not put in place, or
// the file or folder of a later step once every file is in place.
struct Stop {
    std::string file;
    bool inPlace = false;
};

// The renames and removals of a record, each checked, the folders synced
// after the renames and again after the removals. A rename whose temporary
// is gone was done before a crash (recovery checked its target). At the
// first failure it stops, before any removal when a rename failed, with
// `stop` naming the file or folder.
bool CarryOut(const std::string& diary, const CommitRecord& record, Stop& stop);

}  // namespace CommitSteps

#endif
