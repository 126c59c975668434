#ifndef QUENVAR_SERVICES_PICTUREREFUSALTEXT_H
#define QUENVAR_SERVICES_PICTUREREFUSALTEXT_H

#include "model/PictureCheck.h"

#include <wx/string.h>

// Why a chosen picture is not taken, in words for the user naming it;
// empty for a picture that is fine.
wxString PictureRefusalText(PictureCheck::Verdict verdict, const wxString& path);
// The same for the picture at `path` as it stands now.
wxString PictureRefusalText(const wxString& path);

#endif
