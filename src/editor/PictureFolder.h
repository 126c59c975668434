#ifndef QUENVAR_EDITOR_PICTUREFOLDER_H
#define QUENVAR_EDITOR_PICTUREFOLDER_H

#include <wx/string.h>

// Where a picture chooser opens: the folder of the picture chosen last,
// else the user's Pictures folder, else the home folder. Never the
// program's working folder, which holds the editors' own work pictures.
namespace PictureFolder {

wxString StartFolder(const wxString& lastChosenPicture);

}  // namespace PictureFolder

#endif
