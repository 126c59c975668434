#include "app/DiaryArchiver.h"

#include "services/Index.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// One running archiver. wx calls OnTerminate when the child has ended; the
// job then reports to its owner, if it still has one, and deletes itself.
class ArchiverJob : public wxProcess {
public:
    ArchiverJob(DiaryArchiver* owner, std::function<void(int)> finish)
        : owner_(owner), finish_(std::move(finish))
    {
    }
    void Orphan() { owner_ = nullptr; }

    void OnTerminate(int, int status) override
    {
        if (owner_) {
            owner_->Forget(this);
            finish_(status);
        }
        delete this;
    }

private:
    DiaryArchiver* owner_;
    std::function<void(int)> finish_;
};

namespace {

const char* const Archiver = "7z";

std::string FileSystemPath(const wxString& path) { return std::string(path.fn_str()); }

wxString Absolute(const wxString& path)
{
    wxFileName name = wxFileName::DirName(path);
    name.MakeAbsolute();
    return name.GetPath();
}

bool IsFolder(const std::string& path, bool followLinks)
{
    struct stat s;
    const int rc = followLinks ? ::stat(path.c_str(), &s) : ::lstat(path.c_str(), &s);
    return rc == 0 && S_ISDIR(s.st_mode);
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    return 0;
}

// Removes a folder and everything in it; links are removed, never followed.
void RemoveTree(const wxString& folder)
{
    ::nftw(FileSystemPath(folder).c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Moves every plain file below `from` to the same place below `to`,
// making folders as needed; an existing file is replaced in one rename.
// Links and special files in the archive are left out. On failure
// `failed` names the path that could not be put in place.
bool MoveTree(const std::string& from, const std::string& to, std::string& failed)
{
    if (!IsFolder(to, true) && ::mkdir(to.c_str(), 0777) != 0) {
        failed = to;
        return false;
    }
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(from.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    } else {
        failed = from;
        return false;
    }
    for (const std::string& name : names) {
        const std::string source = from + "/" + name;
        const std::string target = to + "/" + name;
        struct stat s;
        if (::lstat(source.c_str(), &s) != 0)
            continue;
        if (S_ISDIR(s.st_mode)) {
            if (!MoveTree(source, target, failed))
                return false;
        } else if (S_ISREG(s.st_mode) && ::rename(source.c_str(), target.c_str()) != 0) {
            failed = target;
            return false;
        }
    }
    return true;
}

wxString NotStarted()
{
    return _("The archiver 7z could not be started.\n\nPlease check that 7z (p7zip) is installed.");
}

DiaryArchiver::Outcome Failure(const wxString& message, const wxString& archivePath = wxString())
{
    DiaryArchiver::Outcome outcome;
    outcome.archivePath = archivePath;
    outcome.message = message;
    return outcome;
}

// The end of a restore, once the archiver has ended: check the copy, then
// put it in place of the diary's month files and pictures.
DiaryArchiver::Outcome FinishRestore(int status, const wxString& archivePath, const wxString& copyFolder,
                                     const wxString& diaryFolder, const wxString& separator)
{
    const wxString unchanged = _("The diary was not changed.");
    const wxString copiedDiary = copyFolder + separator + "velmora";
    if (status != 0) {
        RemoveTree(copyFolder);
        return Failure(wxString::Format(_("The archive could not be read (the archiver 7z ended with status %d)."),
                                        status) + "\n" + unchanged, archivePath);
    }
    if (!wxFileExists(copiedDiary + separator + "velmora.cfg")) {
        RemoveTree(copyFolder);
        return Failure(_("The archive holds no diary (velmora/velmora.cfg).") + "\n" + unchanged, archivePath);
    }
    Index now;
    if (Absolute(now.diaryFolder) != diaryFolder) {
        RemoveTree(copyFolder);
        return Failure(_("Another diary was made current while the archive was read.") + "\n" + unchanged,
                       archivePath);
    }

    // The good copy is in hand: only now do the diary's own files go.
    for (const wxString& monthFile : now.ListDataFiles(now.ReadSettingLines())) {
        now.DeleteYearImageFiles(monthFile);
        now.DeleteDataFile(monthFile);
    }
    std::string failed;
    if (!MoveTree(FileSystemPath(copiedDiary), FileSystemPath(diaryFolder), failed)) {
        return Failure(wxString::Format(_("The recovery stopped part way: %s could not be put in place.\n"
                                          "The diary read from the archive is kept in %s."),
                                        wxString(failed.c_str(), *wxConvFileName), copiedDiary),
                       archivePath);
    }
    RemoveTree(copyFolder);
    DiaryArchiver::Outcome outcome;
    outcome.ok = true;
    outcome.archivePath = archivePath;
    return outcome;
}

}  // namespace

DiaryArchiver::~DiaryArchiver()
{
    for (ArchiverJob* job : jobs_)
        job->Orphan();
}

wxArrayString DiaryArchiver::BackupArguments(const wxString& type, const wxString& archiveBase,
                                             const wxString& diaryFolder, const wxString& separator)
{
    wxArrayString arguments;
    arguments.Add(Archiver);
    arguments.Add("a");
    arguments.Add("-t" + type);
    arguments.Add(archiveBase);
    arguments.Add(diaryFolder + separator);
    return arguments;
}

wxArrayString DiaryArchiver::RestoreArguments(const wxString& type, const wxString& outputFolder,
                                              const wxString& archivePath, const wxString& separator)
{
    wxArrayString arguments;
    arguments.Add(Archiver);
    arguments.Add("x");
    arguments.Add("-y");
    arguments.Add("-t" + type);
    arguments.Add("-o" + outputFolder + separator);
    arguments.Add(archivePath);
    return arguments;
}

wxString DiaryArchiver::ArchiveTypeOf(const wxString& path)
{
    return path.AfterLast('.').Lower();
}

bool DiaryArchiver::StartBackup(const wxString& backupFolder, const wxString& type, Done done)
{
    if (backupFolder.empty()) {
        done(Failure(_("The backup folder is not set.\n\n[Setting]-[Change the setting]-[General] Please set your "
                       "folder.")));
        return false;
    }
    if (!wxDirExists(backupFolder)) {
        done(Failure(_("It was not possible to confirm the backup folder.\n\nPlease check your settings.")));
        return false;
    }
    const Index now;
    // A file name, not a text for the reader: never translated.
    const wxString stamp = wxDateTime::Now().Format("%Y%m%d_%H%M%S");
    const wxString archiveBase = Absolute(backupFolder) + now.separatorText + stamp;
    const wxString archivePath = archiveBase + "." + type.Lower();
    const wxArrayString arguments =
        BackupArguments(type, archiveBase, Absolute(now.diaryFolder), now.separatorText);
    const bool started = Start(arguments, [archivePath, done](int status) {
        if (status != 0) {
            done(Failure(wxString::Format(_("The backup failed: the archiver 7z ended with status %d."), status),
                         archivePath));
        } else if (!wxFileExists(archivePath)) {
            done(Failure(wxString::Format(_("The backup failed: the archive %s was not made."), archivePath),
                         archivePath));
        } else {
            Outcome outcome;
            outcome.ok = true;
            outcome.archivePath = archivePath;
            done(outcome);
        }
    });
    if (!started)
        done(Failure(NotStarted(), archivePath));
    return started;
}

bool DiaryArchiver::StartRestore(const wxString& archivePath, Done done)
{
    const wxString unchanged = _("The diary was not changed.");
    if (!wxFileExists(archivePath)) {
        done(Failure(wxString::Format(_("The archive %s was not found."), archivePath) + "\n" + unchanged,
                     archivePath));
        return false;
    }
    const Index now;
    const wxString diaryFolder = Absolute(now.diaryFolder);
    const wxString separator = now.separatorText;
    // Inside the base folder, so the copy lies on the diary's file system
    // and each file moves into place with one rename.
    std::string pattern = FileSystemPath(Absolute(now.baseFolder) + separator + ".velmora-restore-XXXXXX");
    if (!::mkdtemp(&pattern[0])) {
        done(Failure(wxString::Format(_("No temporary folder could be made in %s."), Absolute(now.baseFolder)) +
                         "\n" + unchanged,
                     archivePath));
        return false;
    }
    const wxString copyFolder(pattern.c_str(), *wxConvFileName);
    const wxArrayString arguments =
        RestoreArguments(ArchiveTypeOf(archivePath), copyFolder, archivePath, separator);
    if (Start(arguments, [=](int status) {
            done(FinishRestore(status, archivePath, copyFolder, diaryFolder, separator));
        }))
        return true;
    RemoveTree(copyFolder);
    done(Failure(NotStarted() + "\n" + unchanged, archivePath));
    return false;
}

bool DiaryArchiver::Start(const wxArrayString& arguments, std::function<void(int status)> finish)
{
    // An argument list, so a folder with blanks stays one argument.
    std::vector<std::wstring> texts;
    for (const wxString& argument : arguments)
        texts.push_back(argument.ToStdWstring());
    std::vector<const wchar_t*> argv;
    for (const std::wstring& text : texts)
        argv.push_back(text.c_str());
    argv.push_back(nullptr);

    auto* job = new ArchiverJob(this, std::move(finish));
    // A failed start is reported by the caller, not by a log box (the child
    // logs a failed exec too, and inherits this silence).
    wxLogNull quiet;
    if (wxExecute(argv.data(), wxEXEC_ASYNC, job) == 0) {
        delete job;
        return false;
    }
    jobs_.push_back(job);
    return true;
}

void DiaryArchiver::Forget(ArchiverJob* job)
{
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
}
