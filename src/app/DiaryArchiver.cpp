#include "app/DiaryArchiver.h"

#include "model/FilePaths.h"
#include "services/DiaryCopyPlacement.h"
#include "services/Index.h"
#include "services/RestoreWorkFolder.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <algorithm>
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

wxString Absolute(const wxString& path)
{
    wxFileName name = wxFileName::DirName(path);
    name.MakeAbsolute();
    return name.GetPath();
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
// put it in place of the diary's files as one step.
DiaryArchiver::Outcome FinishRestore(int status, const wxString& archivePath, const RestoreWorkFolder& workFolder,
                                     const wxString& diaryFolder)
{
    const wxString unchanged = _("The diary was not changed.");
    auto refuse = [&](const wxString& why) {
        workFolder.Remove();
        return Failure(why + "\n" + unchanged, archivePath);
    };
    if (status != 0 && workFolder.NoRoomLeft())
        return refuse(_("There is no room left on the disk for the restored diary."));
    if (status != 0)
        return refuse(
            // TRANSLATORS: %d is the exit status of the archiver.
            wxString::Format(_("The archive could not be read (the archiver 7z ended with status %d)."), status));
    if (!workFolder.HoldsDiary())
        return refuse(_("The archive holds no diary (velmora/velmora.cfg)."));
    Index now;
    if (Absolute(now.diaryFolder) != diaryFolder)
        return refuse(_("Another diary was made current while the archive was read."));

    DiaryCopyPlacement placement(FilePaths::NativePath(workFolder.CopiedDiary()), FilePaths::NativePath(diaryFolder),
                                 FilePaths::NativePath(workFolder.AsideFolder()));
    const DiaryCopyPlacement::Result result = placement.Place();
    const wxString failedPath = FilePaths::WidePath(placement.FailedPath());
    if (result == DiaryCopyPlacement::Result::Refused)
        // TRANSLATORS: %s is the path of that entry of the archive.
        return refuse(wxString::Format(_("The archive holds %s, which is a link or not a plain file; "
                                         "a restore would leave it out."),
                                       failedPath));
    if (result == DiaryCopyPlacement::Result::HeldBack)
        // TRANSLATORS: %s is the path of a file or folder of the diary.
        return refuse(wxString::Format(_("An earlier save is kept but could not yet be finished at %s, and a "
                                         "restore would go over it. Free room on the disk or mend what stops it, "
                                         "then restore again."),
                                       failedPath));
    if (result == DiaryCopyPlacement::Result::Unchanged)
        // TRANSLATORS: %s is the path of a file of the restored diary.
        return refuse(wxString::Format(_("%s could not be put in place."), failedPath));
    if (result == DiaryCopyPlacement::Result::Stuck)
        // TRANSLATORS: The first %s is the path of a file of the restored diary, the second the folder that keeps
        // the previous files.
        return Failure(wxString::Format(_("The recovery stopped part way: %s could not be put in place, and not "
                                          "every file could be moved back.\nThe diary's previous files are kept "
                                          "in %s."),
                                        failedPath, workFolder.AsideFolder()),
                       archivePath);
    workFolder.Remove();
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

wxString DiaryArchiver::RestoreQuestion(const wxString& archivePath)
{
    wxLogNull quiet;
    const wxDateTime made = wxFileName(archivePath).GetModificationTime();
    // A date format, not a text for the reader: never translated.
    const wxString date = made.IsValid() ? made.Format("%Y/%m/%d %H:%M") : wxString("?");
    // TRANSLATORS: The first %s is the archive's path, the second the date and time it was made.
    return wxString::Format(_("Restore the diary from the archive\n%s\nmade on %s?\n\nThe diary will be replaced by the "
                              "content of this archive: entries written after it was made will be lost."),
                            archivePath, date);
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
            // TRANSLATORS: %d is the exit status of the archiver.
            done(Failure(wxString::Format(_("The backup failed: the archiver 7z ended with status %d."), status),
                         archivePath));
        } else if (!wxFileExists(archivePath)) {
            // TRANSLATORS: %s is the archive's path.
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
        // TRANSLATORS: %s is the archive's path.
        done(Failure(wxString::Format(_("The archive %s was not found."), archivePath) + "\n" + unchanged,
                     archivePath));
        return false;
    }
    const Index now;
    const wxString diaryFolder = Absolute(now.diaryFolder);
    RestoreWorkFolder workFolder;
    if (!workFolder.Make(diaryFolder)) {
        // TRANSLATORS: %s is the diary's folder.
        done(Failure(wxString::Format(_("No temporary folder could be made in %s."), diaryFolder) + "\n" + unchanged,
                     archivePath));
        return false;
    }
    const wxArrayString arguments =
        RestoreArguments(ArchiveTypeOf(archivePath), workFolder.Path(), archivePath, now.separatorText);
    if (Start(arguments, [=](int status) { done(FinishRestore(status, archivePath, workFolder, diaryFolder)); }))
        return true;
    workFolder.Remove();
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

    // Known as running before the start: a child that ends at once (an
    // archiver that cannot be executed) may be reported from inside
    // wxExecute, and the job then forgets and deletes itself there.
    auto* job = new ArchiverJob(this, std::move(finish));
    jobs_.push_back(job);
    // A failed start is reported by the caller, not by a log box (the child
    // logs a failed exec too, and inherits this silence).
    wxLogNull quiet;
    if (wxExecute(argv.data(), wxEXEC_ASYNC, job) == 0) {
        Forget(job);
        delete job;
        return false;
    }
    return true;
}

void DiaryArchiver::Forget(ArchiverJob* job)
{
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
}
