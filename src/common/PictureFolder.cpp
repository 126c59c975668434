/*
 * Tries the folder of the last picture, the desktop's pictures folder and Pictures under the home
 * folder in turn, and returns the first that exists, or else the home folder unchecked.
 */
#include "common/PictureFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

wxString PictureFolder::StartFolder(const wxString& lastChosenPicture)
{
    if (!lastChosenPicture.empty()) {
        const wxString folder = wxFileName(lastChosenPicture).GetPath();
        if (wxDirExists(folder))
            return folder;
    }
    const wxString home = wxGetHomeDir();
    // The desktop's own name for it first (it may be translated), then the
    // usual one.
    const wxString desktopPictures = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures);
    // An answer equal to the home folder is passed over, so that Pictures inside it is still
    // tried.
    if (!desktopPictures.empty() && desktopPictures != home && wxDirExists(desktopPictures))
        return desktopPictures;
    const wxString pictures = wxFileName(home, "Pictures").GetFullPath();
    return wxDirExists(pictures) ? pictures : home;
}
