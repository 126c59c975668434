#ifndef QUENVAR_DESIGNIO_DESIGNPICTUREPATH_H
#define QUENVAR_DESIGNIO_DESIGNPICTUREPATH_H

#include <wx/string.h>

// How a design names a picture the user chose: inside the installation's
// design folder as "$(sys)/...", inside the diary folder as "$(user)/...",
// so the design keeps working when either moves; anywhere else by its full
// path. "/" separates the names either way.
class DesignPicturePath {
public:
    // Only a path that starts with the folder and goes on below it is
    // marked: "/home/a/diary2/x.png" lies outside "/home/a/diary".
    static wxString Mark(const wxString& path, const wxString& designFolder, const wxString& diaryFolder,
                         const wxString& separator);
    // The folder that holds the file at `path`: the text before its last
    // separator.
    static wxString FolderOf(const wxString& path, const wxString& separator);
};

#endif
