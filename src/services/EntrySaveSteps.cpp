/*
 * Carries a diary save through steps that each answer true, or keep one refusal and answer false,
 * so a road can stop at the first failure. Opening comes before the reads, because it may finish
 * an earlier save that changes what they find. New bytes are only staged in the hold's commit
 * until closing puts them in place. Failed writes are explained from SafeFile's last failure,
 * which lives outside this object.
 */
#include "services/EntrySaveSteps.h"

#include "model/Function.h"
#include "model/SafeFile.h"
#include "model/SettingsKeys.h"
#include "services/Memo.h"

// The store is kept by reference and must outlive this object; the lock is held until this object
// is destroyed.
EntrySaveSteps::EntrySaveSteps(const Memo& store) : store_(store), hold_(store.Paths().diaryFolder) {}

bool EntrySaveSteps::Open(const wxString& file)
{
    // RefuseWrite runs only when the left side fails and always answers false, so the result is
    // the step's own.
    return hold_.Open() || RefuseWrite(file);
}

bool EntrySaveSteps::HasRoom(const wxString& path, std::uint64_t adding)
{
    return SafeFile::HasRoom(path, adding, FileLimits::MonthFile()) || RefuseWrite(path);
}

bool EntrySaveSteps::Fits(const wxString& path, std::uint64_t size)
{
    return SafeFile::Fits(path, size, FileLimits::MonthFile()) || RefuseWrite(path);
}

bool EntrySaveSteps::ReadLines(const wxString& path, bool damagedAllowed, wxArrayString& lines)
{
    const LoadSave::FileState state = store_.ReadLines(path, "UTF8", lines);
    if (state == LoadSave::FileState::Unreadable)
        return Refuse(EntrySaveFailure::UnreadableFile, path);
    if (state == LoadSave::FileState::Damaged && !damagedAllowed)
        return Refuse(EntrySaveFailure::DamagedFile, path);
    // Empty lines go in place, the others swapped down: a copy of a month's
    // lines is four times its bytes (wxString 3.2 has no move).
    size_t kept = 0;
    // For "a", "", "b", the "b" is swapped into index 1 and kept ends at 2, leaving one empty line
    // to cut off.
    for (wxString& line : lines)
        if (!line.empty())
            lines[kept++].swap(line);
    if (kept < lines.size())
        lines.RemoveAt(kept, lines.size() - kept);
    return true;
}

bool EntrySaveSteps::ReadToAppend(const wxString& path, std::string& bytes)
{
    bytes.clear();
    // A month without a file is no failure: bytes stays empty and the records start a new one.
    if (LoadSave::FileExists(path) && !SafeFile::ReadAll(path, bytes))
        return Refuse(EntrySaveFailure::UnreadableFile, path);
    // Without this, the first new record would join an unfinished last line; a lone "\r" counts as
    // an end too.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        bytes += '\n';
    return true;
}

bool EntrySaveSteps::Counter(long& id)
{
    if (store_.ReadDataLastId(id))
        return true;
    wxString settings;
    store_.ReadCurrentConfigPath(settings);
    return Refuse(EntrySaveFailure::UnreadableFile, settings);
}

bool EntrySaveSteps::MakeYearFolders(const wxString& month)
{
    const wxString year = store_.GetDataFileYear(month);
    if (year == yearMade_)
        return true;
    if (!store_.MakeYearFolders(year))
        return RefuseWrite(store_.GetYearFolderPath(year));
    // Set only after success, so a year that failed is tried again.
    yearMade_ = year;
    return true;
}

bool EntrySaveSteps::StageSettings(const wxArrayString& months, long lastId)
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    const wxArrayString listed = store_.ListDataFiles(store_.ReadSettingLines());
    wxArrayString changes;
    for (const wxString& month : months)
        if (listed.Index(month) == wxNOT_FOUND)
            changes.Add(SettingsKeys::Line(SettingsKeys::NEW_GEN_DATA_FILE, month));
    if (lastId > 0)
        changes.Add(SettingsKeys::Line(SettingsKeys::GEN_DATA_LAST_ID, wxString::Format("%ld", lastId)));
    // With all months listed and lastId at 0, the settings are not staged at all.
    if (changes.empty())
        return true;
    wxArrayString canonical;
    wxString failed;
    // Despite its name, failed also holds the path to stage once SettingLinesWith succeeds.
    if (store_.SettingLinesWith(changes, canonical, failed) &&
        hold_.Staging().StageFile(failed, LoadSave::LinesBytes(canonical)))
        return true;
    if (failed.empty())
        store_.ReadCurrentConfigPath(failed);
    return RefuseWrite(failed);
}

bool EntrySaveSteps::StageFile(const wxString& path, const std::string& bytes)
{
    return hold_.Staging().StageFile(path, bytes) || RefuseWrite(path);
}

bool EntrySaveSteps::Close(const wxString& file, UnfinishedStep& unfinished)
{
    const CommitAnswer answer = hold_.Close();
    if (!answer.saved)
        return RefuseWrite(file);
    // Written only when the commit saved; a refused save leaves the caller's value alone.
    unfinished = answer.unfinished;
    return true;
}

bool EntrySaveSteps::Refuse(EntrySaveFailure failure, const wxString& file)
{
    refusal_.failure = failure;
    refusal_.file = file;
    // Clears the limit of an earlier FileFull refusal.
    refusal_.fileLimit = 0;
    return false;
}

bool EntrySaveSteps::RefuseWrite(const wxString& file)
{
    // A recorded path wins over `file`, since the write that failed may concern another file, such
    // as the settings.
    const SafeFile::Failure& failure = SafeFile::LastFailure();
    switch (failure.reason) {
    case SafeFile::FailureReason::WriteProtected:
        return Refuse(EntrySaveFailure::WriteProtected, failure.path);
    case SafeFile::FailureReason::DiskFull:
        return Refuse(EntrySaveFailure::DiskFull, failure.path);
    case SafeFile::FailureReason::InputOutput:
        return Refuse(EntrySaveFailure::InputOutput, failure.path);
    case SafeFile::FailureReason::EarlierSaveWaits:
        return Refuse(EntrySaveFailure::EarlierSaveWaits, failure.path);
    case SafeFile::FailureReason::NotAFolder:
        return Refuse(EntrySaveFailure::NotAFolder, failure.path);
    case SafeFile::FailureReason::FileFull:
        Refuse(EntrySaveFailure::FileFull, failure.path);
        // Set after Refuse, which zeroes it.
        refusal_.fileLimit = failure.limit;
        return false;
    case SafeFile::FailureReason::Other:
        return Refuse(EntrySaveFailure::WriteFailed, failure.path);
    default:
        return Refuse(EntrySaveFailure::WriteFailed, file);
    }
}
