#ifndef QUENVAR_APP_DIARYARCHIVER_H
#define QUENVAR_APP_DIARYARCHIVER_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class ArchiverJob;

// Backup and restore of the current diary through the 7z archiver, run as
// a child process while the window goes on; the result arrives when the
// archiver has ended. Paths are those of the diary current when a command
// starts.
class DiaryArchiver {
public:
    struct Outcome {
        bool ok = false;
        wxString archivePath;  // the archive made or read
        wxString message;      // what went wrong; empty when ok
    };
    using Done = std::function<void(const Outcome&)>;

    DiaryArchiver() = default;
    // Archivers still running finish on their own; their results are
    // dropped (a restore's temporary folder then stays behind).
    ~DiaryArchiver();
    DiaryArchiver(const DiaryArchiver&) = delete;
    DiaryArchiver& operator=(const DiaryArchiver&) = delete;

    // 7z a -t<type> <backup folder>/<stamp> <diary folder>/
    static wxArrayString BackupArguments(const wxString& type, const wxString& archiveBase,
                                         const wxString& diaryFolder, const wxString& separator);
    // 7z x -y -t<type> -o<folder>/ <archive>
    static wxArrayString RestoreArguments(const wxString& type, const wxString& outputFolder,
                                          const wxString& archivePath, const wxString& separator);
    // What the user confirms before a restore: the archive, its date and
    // that the diary will be replaced by its content.
    static wxString RestoreQuestion(const wxString& archivePath);
    // The lower-cased text after the last "." of the path (all of it when
    // there is none).
    static wxString ArchiveTypeOf(const wxString& path);

    // Packs the current diary folder into <backup folder>/<YYYYMMDD_HHMMSS>.<type>.
    // `done` is called once, when the archiver has ended or at once when it
    // cannot start; the result says whether it started.
    bool StartBackup(const wxString& backupFolder, const wxString& type, Done done);

    // Extracts the archive into a temporary folder inside the diary folder,
    // and only when the archiver ended well, the copy holds
    // velmora/velmora.cfg and no link, puts the copy in place of the
    // registered month files, their years' pictures and every file it
    // replaces (DiaryCopyPlacement). Any failure leaves the diary byte for
    // byte as it was and says so.
    bool StartRestore(const wxString& archivePath, Done done);

    // Archivers started and not yet ended.
    size_t Running() const { return jobs_.size(); }

private:
    friend class ArchiverJob;
    bool Start(const wxArrayString& arguments, std::function<void(int status)> finish);
    void Forget(ArchiverJob* job);

    std::vector<ArchiverJob*> jobs_;
};

#endif
