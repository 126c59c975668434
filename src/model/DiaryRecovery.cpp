#include "model/DiaryRecovery.h"

#include "model/CommitSteps.h"
#include "model/FileLimits.h"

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

}  // namespace

bool DiaryRecovery::Finish(const std::string& diary, wxString& report, Stop& stop)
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

bool DiaryRecovery::Recover(const wxString& diaryFolder)
{
    wxString report;
    Stop stop;
    if (Finish(Trimmed(NativePath(diaryFolder)), report, stop))
        return true;
    Report(report);
    return false;
}
