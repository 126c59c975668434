// Month data files: where they lie, reading and rewriting them, and the
// change flag of the diary.
#include "model/Config.h"

#include "model/ByteLines.h"
#include "model/DiaryLock.h"
#include "model/FileLimits.h"
#include "model/SafeFile.h"
#include "model/TextCodec.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

namespace {

// For "201909.txt" the first four characters give the year folder "2019".
const size_t YearLength = 4;

bool IsMonthFileName(const wxString& name)
{
    return !name.empty() && name[0] != '.' && !name.Contains("/") && !name.Contains("..");
}

// wxLogNull keeps wxWidgets from reporting a failed removal; callers learn of it from the result
// alone.
bool RemoveFile(const wxString& path)
{
    wxLogNull quiet;
    return wxRemoveFile(path);
}

}  // namespace

bool Config::CanRewrite(const wxString& path) const
{
    // Missing passes so that a month's first write can create its file.
    const FileState state = CheckUtf8File(path);
    return state == FileState::Missing || state == FileState::Ok;
}

wxString Config::GetDataFileYear(const wxString& monthFile) const
{
    return monthFile.substr(0, YearLength);
}

wxString Config::GetDataFilePath(const wxString& monthFile) const
{
    if (!IsMonthFileName(monthFile))
        return wxString();
    return GetYearFolderPath(GetDataFileYear(monthFile)) + pathSeparator + monthFile;
}

wxString Config::GetDataFileImageFolderPath(const wxString& monthFile) const
{
    if (!IsMonthFileName(monthFile))
        return wxString();
    return GetYearImageFolderPath(GetDataFileYear(monthFile)) + pathSeparator;
}

wxArrayString Config::ReadRecordLines(const wxString& monthFile) const
{
    const wxString path = GetDataFilePath(monthFile);
    return path.empty() ? wxArrayString() : ReadNonEmptyLines(path);
}

size_t Config::CountRecordLines(const wxString& monthFile) const
{
    const wxString path = GetDataFilePath(monthFile);
    std::string bytes;
    size_t count = 0;
    // A file that cannot be read counts as 0, the same as one that is missing or a name without a
    // path.
    if (!path.empty() && SafeFile::ReadAll(path, bytes))
        TextCodec::ForEachNonEmptyUtf8Line(bytes, [&count](std::string_view) { ++count; });
    return count;
}

wxString Config::GetRewritableDataFilePath(const wxString& monthFile) const
{
    const wxString path = GetDataFilePath(monthFile);
    return path.empty() || !wxDirExists(GetYearFolderPath(GetDataFileYear(monthFile))) ? wxString() : path;
}

bool Config::WriteRecordLines(const wxString& monthFile, const wxArrayString& lines) const
{
    const wxString path = GetRewritableDataFilePath(monthFile);
    if (path.empty())
        return false;
    // The lock comes before the check and is held until the write has returned. Taking it may
    // finish or undo an interrupted save, so a check made earlier could describe a file that has
    // since been replaced.
    const DiaryLock lock(paths_.diaryFolder);
    return CanRewrite(path) && WriteLines(path, lines);
}

bool Config::RewriteRecordLines(const wxString& monthFile,
                                const std::function<void(std::vector<std::string_view>&)>& arrange) const
{
    const wxString path = GetRewritableDataFilePath(monthFile);
    if (path.empty())
        return false;
    const DiaryLock lock(paths_.diaryFolder);
    std::string bytes;
    const FileState state = ReadUtf8Bytes(path, bytes);
    // A missing file goes on: arrange is still called, and what it leaves in the vector is written
    // as the new file.
    if (state != FileState::Missing && state != FileState::Ok)
        return false;
    // A clean file's lines are written back as the bytes they were read
    // from, which is what decoding and encoding them again would give.
    std::vector<std::string_view> lines = ByteLines::NonEmpty(bytes);
    // The views point into bytes, which must stay unchanged until ReplaceLines has returned. A
    // view that arrange adds or swaps in must likewise refer to text that outlives the call to
    // arrange, so not to a string local to it.
    arrange(lines);
    return SafeFile::ReplaceLines(path, lines, SafeFile::FolderSync::Now, FileLimits::ForTextFile(path));
}

bool Config::CanRewriteRecordFile(const wxString& monthFile) const
{
    const wxString path = GetDataFilePath(monthFile);
    // CanRewrite only tells whether the content reads cleanly, so write protection is asked about
    // separately.
    return !path.empty() && CanRewrite(path) && !SafeFile::IsWriteProtected(path);
}

bool Config::DeleteDataFile(const wxString& monthFile) const
{
    const wxString path = GetDataFilePath(monthFile);
    // A file that is already missing gives false, unlike RemoveStep, which counts one as removed.
    return FileExists(path) && RemoveFile(path);
}

bool Config::DeleteYearImageFiles(const wxString& monthFile) const
{
    const wxString folder = GetDataFileImageFolderPath(monthFile);
    if (folder.empty())
        return false;
    // Without the folder there are no pictures left to remove, which is success; a name that gives
    // no folder is refused above.
    if (!wxDirExists(folder))
        return true;
    // The names are gathered first and the wxDir is closed at the end of the block, so no file is
    // removed while the folder is still being listed.
    wxArrayString names;
    {
        wxLogNull quiet;
        wxDir dir(folder);
        if (!dir.IsOpened())
            return false;
        wxString name;
        // Without wxDIR_HIDDEN, names starting with a dot are left alone.
        for (bool found = dir.GetFirst(&name, "*.*", wxDIR_FILES); found; found = dir.GetNext(&name))
            names.Add(name);
    }
    // RemoveFile stands left of the && so that it runs for every name: after one failure the
    // remaining pictures are still removed, and the result stays false.
    bool allRemoved = true;
    for (const wxString& name : names)
        allRemoved = RemoveFile(folder + name) && allRemoved;
    return allRemoved;
}

bool Config::SetDataChangedFlag() const
{
    return WriteTextFile(paths_.changeFlagFile, "DataIsChanged_ForCentral");
}
