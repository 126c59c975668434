#ifndef QUENVAR_COMMON_PICTUREFOLDER_H
#define QUENVAR_COMMON_PICTUREFOLDER_H

#include <wx/string.h>

// Where a picture chooser opens. Every chooser opens in the folder of the
// picture last chosen in it. Before the first choice it opens where the
// window's pictures are read from: the design editor in the working folder,
// against which its picture paths are written, and the import's picture
// folder beside the file being imported (the working folder while none is
// named). The choosers of an entry's own picture (the editor, the batch
// editor's picture dialog, the portrait) open in the user's Pictures folder,
// else the home folder: never in the working folder, which holds the
// editors' own work pictures.
namespace PictureFolder {

// The start folder of an entry-picture chooser: the folder of
// `lastChosenPicture` when it exists, else the user's Pictures or home
// folder.
wxString StartFolder(const wxString& lastChosenPicture);

}  // namespace PictureFolder

#endif
