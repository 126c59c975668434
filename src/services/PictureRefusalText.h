#ifndef QUENVAR_SERVICES_PICTUREREFUSALTEXT_H
#define QUENVAR_SERVICES_PICTUREREFUSALTEXT_H

#include "model/PictureVerdict.h"

#include <wx/string.h>

// Why a chosen picture is not taken, in words for the user naming it;
// empty for a picture that is fine.
wxString PictureRefusalText(PictureCheck::Verdict verdict, const wxString& path);

#endif
