#ifndef QUENVAR_SERVICES_RESTOREWORKFOLDER_H
#define QUENVAR_SERVICES_RESTOREWORKFOLDER_H

#include <wx/string.h>

// The folder a restore works in, made inside the diary folder, so that the
// archive's copy and the files moved aside lie on the diary's own file
// system (wherever a link leads it) and each file changes places with one
// rename (DiaryCopyPlacement). The archiver extracts into it; the diary's
// previous files are moved aside into its "previous" folder.
class RestoreWorkFolder {
public:
    // Makes a new ".velmora-restore-XXXXXX" folder in the diary folder;
    // false when none could be made.
    bool Make(const wxString& diaryFolder);

    const wxString& Path() const { return path_; }
    // The diary folder of the archive's copy.
    wxString CopiedDiary() const;
    // Where the diary's previous files go until the copy is in place.
    wxString AsideFolder() const;
    // Whether the copy holds a diary (velmora/velmora.cfg).
    bool HoldsDiary() const;
    // Whether its file system is full, or as good as full: an archiver that
    // failed there filled it with the part of the copy it wrote.
    bool NoRoomLeft() const;
    // Removes the folder and everything in it; links are removed, never
    // followed.
    void Remove() const;

private:
    wxString path_;
};

#endif
