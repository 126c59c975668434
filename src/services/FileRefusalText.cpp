#include "services/FileRefusalText.h"

#include "model/FileLimits.h"
#include "model/SafeFile.h"
#include "model/Start.h"

#include <wx/filename.h>
#include <wx/intl.h>

wxString FileRefusalText(const wxString& path)
{
    return FileRefusalText(path, FileLimits::ForTextFile(path));
}

wxString FileRefusalText(const wxString& path, std::uint64_t limit)
{
    switch (SafeFile::KindOf(path)) {
    case SafeFile::PathKind::Missing:
        return wxString();
    case SafeFile::PathKind::Other:
        // TRANSLATORS: %s is the path of a file of the diary or of the program.
        return wxString::Format(_("%s is not a plain file (it is a pipe, a device, a folder, or a link to one or to "
                                  "nothing). It is neither read nor replaced."),
                                path);
    case SafeFile::PathKind::PlainFile:
        break;
    }
    const wxULongLong size = wxFileName::GetSize(path);
    if (size == wxInvalidSize || size.GetValue() <= limit)
        return wxString();
    // TRANSLATORS: %s is the path of a file; %llu its largest size in megabytes.
    return wxString::Format(_("%s is larger than %llu MB, far larger than any diary's file. It is not read."), path,
                            static_cast<unsigned long long>(limit >> 20));
}

wxString FullFileText(const wxString& path, std::uint64_t limit)
{
    // TRANSLATORS: %s is the path of a file; %llu its largest size in megabytes.
    return wxString::Format(_("%s is full: this save would make it larger than %llu MB, the largest size the "
                              "program reads. It stays as it was."),
                            path, static_cast<unsigned long long>(limit >> 20));
}

wxString InputOutputText(const wxString& path)
{
    // TRANSLATORS: %s is the path of a file or folder of the diary.
    return wxString::Format(_("%s could not be written: the disk reported an input/output error. The disk or its "
                              "connection may be failing; check it, then save again."),
                            path);
}

wxString EarlierSaveWaitsText(const wxString& path)
{
    // TRANSLATORS: %s is the path of a file or folder of the diary.
    return wxString::Format(_("An earlier save is kept but could not yet be finished at %s, and still cannot "
                              "be. Nothing more can be saved until it is: free room on the disk or mend what "
                              "stops it, then save again."),
                            path);
}

wxString WithFileRefusal(const wxString& message, const wxString& path)
{
    return WithFileRefusal(message, path, FileLimits::ForTextFile(path));
}

wxString WithFileRefusal(const wxString& message, const wxString& path, std::uint64_t limit)
{
    wxString refusal = FileRefusalText(path, limit);
    const SafeFile::Failure& failure = SafeFile::LastFailure();
    if (refusal.empty() && failure.reason == SafeFile::FailureReason::FileFull && failure.path == path)
        refusal = FullFileText(path, failure.limit);
    // The failing write may be the file's own or its commit's, told of the
    // folder that holds it.
    if (refusal.empty() && failure.reason == SafeFile::FailureReason::InputOutput &&
        (failure.path == path || path.StartsWith(failure.path + "/")))
        refusal = InputOutputText(failure.path);
    // Whatever file was asked for, nothing of the diary is written while
    // an earlier save waits.
    if (refusal.empty() && failure.reason == SafeFile::FailureReason::EarlierSaveWaits)
        refusal = EarlierSaveWaitsText(failure.path);
    return refusal.empty() ? message : message + "\n\n" + refusal;
}

wxArrayString DiaryFileRefusals()
{
    const Start diary;
    const ConfigPaths& p = diary.Paths();
    wxArrayString paths;
    for (const wxString& path : {p.currentConfigFile, p.passwordFile, p.systemDesignFile, p.englishDesignFile,
                                 p.userDesignFile, p.finiteFile, p.keywordFile, p.saijikiFile, p.searchListFile})
        paths.Add(path);
    wxString settings;
    if (diary.ReadCurrentConfigPath(settings))
        paths.Add(settings);
    for (const wxString& month : diary.ListDataFiles(diary.ReadSettingLines()))
        paths.Add(diary.GetDataFilePath(month));
    wxArrayString refusals;
    for (const wxString& path : paths) {
        const wxString refusal = path.empty() ? wxString() : FileRefusalText(path);
        if (!refusal.empty())
            refusals.Add(refusal);
    }
    return refusals;
}
