#include "model/DiaryRecovery.h"

#include "model/CommitSteps.h"
#include "model/FileLimits.h"
#include "model/SafeFile.h"
#include "model/WaitingSaves.h"

#include <wx/intl.h>

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <set>

using namespace CommitSteps;

namespace {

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

using Outcome = DiaryRecovery::Outcome;

// Whether the file at `path` is the one a rename of the record puts there:
// its size and digest are those the record gives (and it has no other
// name, when `soleName` asks).
bool MatchesRename(const std::string& path, const CommitRecord::Rename& rename, bool soleName = false)
{
    uint64_t size = 0;
    uint64_t digest = 0;
    return CommitRecord::DigestOfFile(path, size, digest, soleName) && size == rename.size &&
           digest == rename.digest;
}

// The targets of the record's renames that are in place already: each
// holds the file the record describes. A temporary that is gone says
// nothing: a clean-up of hidden files may have taken it.
wxString InPlaceAlready(const std::string& diary, const CommitRecord& record)
{
    wxString inPlace;
    for (const CommitRecord::Rename& rename : record.renames)
        if (MatchesRename(Join(diary, rename.target), rename))
            inPlace << (inPlace.empty() ? "" : ", ") << WidePath(Join(diary, rename.target));
    return inPlace;
}

// Moves a record that cannot be trusted out of the way, whole, under a
// name no recovery reads, and reports it with the files it had put in
// place before (`inPlace`), which stay as they are.
Outcome SetAside(const std::string& diary, const wxString& reason, wxString& report,
                 const wxString& inPlace = wxString())
{
    char stamp[32];
    const time_t now = ::time(nullptr);
    struct tm local;
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = Join(diary, std::string(CommitRecord::FileName) + SetAsideMark + stamp);
    for (int n = 2; Exists(aside); ++n)
        aside = Join(diary, std::string(CommitRecord::FileName) + SetAsideMark + stamp + "-" + std::to_string(n));
    if (!RenameStep(Join(diary, CommitRecord::FileName), aside) || !SyncFolder(diary)) {
        report = wxString::Format(
            // TRANSLATORS: %s is the diary folder; the second %s says why.
            _("The diary folder %s holds a record of an unfinished save that cannot be trusted (%s). Nothing in it "
              "was carried out, but it could not be set aside; no save can be made until it is removed."),
            WidePath(diary), reason);
        return Outcome::Waits;
    }
    const wxString asideName = WidePath(aside.substr(aside.rfind('/') + 1));
    if (inPlace.empty())
        report = wxString::Format(
            // TRANSLATORS: the first %s is the diary folder, the second says why, the third is a file name.
            _("The diary folder %s held a record of an unfinished save that cannot be trusted (%s). Nothing in it "
              "was carried out; it was set aside as %s."),
            WidePath(diary), reason, asideName);
    else
        report = wxString::Format(
            // TRANSLATORS: the first %s is the diary folder, the second says why, the third is a file name, the
            // fourth a list of files.
            _("The diary folder %s held a record of an unfinished save that cannot be trusted (%s). It was set "
              "aside as %s and nothing more of it was carried out; these of its files had been put in place "
              "before and stay as they are: %s."),
            WidePath(diary), reason, asideName, inPlace);
    return Outcome::SetAside;
}

Outcome Waits(const std::string& diary, const Stop& stop, wxString& report)
{
    report = wxString::Format(
        stop.inPlace
            // TRANSLATORS: %s is the diary folder, the second %s a file or folder in it.
            ? _("A save in the diary folder %s could not be finished: its last step on %s failed. It is tried "
                "again each time the diary is opened or changed; until it is done, the diary can be read but "
                "nothing in it can be changed.")
            // TRANSLATORS: %s is the diary folder, the second %s a file in it.
            : _("A save in the diary folder %s could not be finished: %s could not be put in place. It is tried "
                "again each time the diary is opened or changed; until it is done, the diary can be read but "
                "nothing in it can be changed."),
        WidePath(diary), WidePath(stop.file));
    return Outcome::Waits;
}

// Whether each rename of the record either waits with its temporary file
// as the record describes it, or was done and its target is that file. A
// temporary is a new file of the commit's own: one that has another name
// too (a hard link to a file elsewhere) would make that file the diary's.
bool MatchesFiles(const std::string& diary, const CommitRecord& record)
{
    for (const CommitRecord::Rename& rename : record.renames) {
        const std::string temporary = Join(diary, rename.temporary);
        const bool matches = Exists(temporary) ? MatchesRename(temporary, rename, true)
                                               : MatchesRename(Join(diary, rename.target), rename);
        if (!matches)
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

// What became of the record in `diary`, the folder's waiting state left
// as it is.
Outcome SettleRecord(const std::string& diary, wxString& report, Stop& stop)
{
    stop = Stop{diary, false};
    const std::string recordPath = Join(diary, CommitRecord::FileName);
    struct stat info;
    const auto unreadable = [&] {
        // TRANSLATORS: %s is a file in the diary folder.
        report = wxString::Format(_("%s cannot be read; no save can be made until it can."), WidePath(recordPath));
        return Outcome::Waits;
    };
    if (::lstat(recordPath.c_str(), &info) != 0)
        return errno == ENOENT ? Outcome::Finished : unreadable();
    if (!S_ISREG(info.st_mode))
        return SetAside(diary, _("it is not a plain file"), report);
    const wxString tooLong = _("it names more files than a save of this program does");
    // Not even read: no commit writes a record of that size.
    if (static_cast<uint64_t>(info.st_size) > FileLimits::CommitRecordBytes)
        return SetAside(diary, tooLong, report);
    CommitRecord record;
    CommitRecord::Fault fault = CommitRecord::Fault::None;
    if (!record.ReadFile(recordPath, fault))
        return unreadable();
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
            return Outcome::Finished;
        return Waits(diary, stop, report);
    }
    if (!MatchesFiles(diary, record))
        return SetAside(diary, _("the files it names are missing or differ from those it describes"), report,
                        InPlaceAlready(diary, record));
    if (!CarryOut(diary, record, stop))
        return Waits(diary, stop, report);
    if (!RemoveRecord(diary))
        return Waits(diary, stop = Stop{diary, true}, report);
    return Outcome::Finished;
}

}  // namespace

void DiaryRecovery::Report(const wxString& text)
{
    const std::lock_guard<std::mutex> hold(ReportsGuard());
    Reports().Add(text);
}

wxArrayString DiaryRecovery::TakeRecoveryReports()
{
    const std::lock_guard<std::mutex> hold(ReportsGuard());
    wxArrayString reports;
    reports.swap(Reports());
    return reports;
}

DiaryRecovery::Outcome DiaryRecovery::Settle(const std::string& diary, wxString& report, Stop& stop)
{
    const Outcome outcome = SettleRecord(diary, report, stop);
    if (outcome == Outcome::Waits)
        WaitingSaves::Note(diary, WidePath(stop.file));
    else
        WaitingSaves::Clear(diary);
    return outcome;
}

bool DiaryRecovery::FinishWaiting(const std::string& diary)
{
    wxString report;
    Stop stop;
    switch (Settle(diary, report, stop)) {
    case Outcome::Finished:
        return true;
    case Outcome::SetAside:
        // Out of the way, and told of.
        Report(report);
        return true;
    case Outcome::Waits:
        break;
    }
    SafeFile::NoteFailure(WidePath(stop.file), SafeFile::FailureReason::EarlierSaveWaits);
    return false;
}

bool DiaryRecovery::RecordWaits(const wxString& diaryFolder)
{
    return Exists(Join(Trimmed(NativePath(diaryFolder)), CommitRecord::FileName));
}

bool DiaryRecovery::Recover(const wxString& diaryFolder)
{
    wxString report;
    Stop stop;
    if (Settle(Trimmed(NativePath(diaryFolder)), report, stop) == Outcome::Finished)
        return true;
    Report(report);
    return false;
}
