#include "services/ExportPlaces.h"

#include "model/Config.h"
#include "services/Index.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The folder with its links resolved; as given (made absolute) when it does
// not exist.
wxString RealFolder(const wxString& folder)
{
    char resolved[PATH_MAX];
    if (::realpath(folder.fn_str(), resolved))
        return wxString(resolved, *wxConvFileName);
    wxFileName name = wxFileName::DirName(folder);
    name.MakeAbsolute();
    return name.GetPath();
}

bool IsInside(const wxString& path, const wxString& folder)
{
    const wxString separator = wxFileName::GetPathSeparator();
    return path == folder || path.StartsWith(folder.EndsWith(separator) ? folder : folder + separator);
}

wxString Refusal(const wxString& path, bool folder)
{
    if (ExportPlaces::IsLink(path))
        // TRANSLATORS: %s is the path chosen to export to.
        return wxString::Format(_("%s is a symbolic link. An export writes or empties nothing that a link "
                                  "leads to.\nNothing was written."),
                                path);
    const wxString real = ExportPlaces::RealPath(path);
    Index index;
    wxString named;
    wxArrayString diaryFolders;
    diaryFolders.Add(RealFolder(index.diaryFolder));
    if (index.ReadCurrentConfigPath(named))
        diaryFolders.Add(RealFolder(wxFileName(named).GetPath()));
    for (const wxString& diary : diaryFolders)
        if (IsInside(real, diary))
            // TRANSLATORS: The first %s is the path chosen to export to, the second a diary's folder.
            return wxString::Format(_("%s lies inside the diary folder %s. An export never overwrites or "
                                      "deletes the diary's own files.\nNothing was written."),
                                    real, diary);
    // The program's own files in the working folder: current.cfg names the
    // current diary, language.cfg the language of the first start.
    for (const wxString& own : {index.currentConfigPath, Config().Paths().languageFile}) {
        const wxString ownReal = ExportPlaces::RealPath(own);
        if (real == (folder ? wxFileName(ownReal).GetPath() : ownReal))
            // TRANSLATORS: The first %s is the path chosen to export to, the second a file name such as current.cfg.
            return wxString::Format(_("%s is the program's own file %s or the folder that holds it. An export "
                                      "never overwrites or deletes it.\nNothing was written."),
                                    real, wxFileName(own).GetFullName());
    }
    const wxString resources = RealFolder(wxFileName(index.resourceFolder).GetPath());
    if (IsInside(real, resources))
        // TRANSLATORS: The first %s is the path chosen to export to, the second the program's resource folder.
        return wxString::Format(_("%s lies inside the program's resource folder %s. An export never overwrites "
                                  "or deletes its files.\nNothing was written."),
                                real, resources);
    return wxString();
}

}  // namespace

namespace ExportPlaces {

wxString RealPath(const wxString& path)
{
    const wxFileName name(path);
    return wxFileName(RealFolder(name.GetPath().empty() ? wxString(".") : name.GetPath()), name.GetFullName())
        .GetFullPath();
}

bool IsLink(const wxString& path)
{
    struct stat info;
    return ::lstat(path.fn_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

wxString FileRefusal(const wxString& path)
{
    return Refusal(path, false);
}

wxString FolderRefusal(const wxString& path)
{
    return Refusal(path, true);
}

}  // namespace ExportPlaces
