#ifndef QUENVAR_EDITOR_MEMOPORTRAITFILES_H
#define QUENVAR_EDITOR_MEMOPORTRAITFILES_H

#include <wx/bitmap.h>
#include <wx/string.h>

class wxImage;

// The editor's portrait pictures in the diary's img folder, made from one
// picture: portrait_L.jpg as it is, portrait_M.jpg with a longer side of
// 200 and portrait_S.jpg with a shorter side of 28, all JPEG.
namespace MemoPortraitFiles {

// `folder` ends with the path separator. False when any of the three could
// not be written.
bool Write(const wxImage& picture, const wxString& folder);
// portrait_S.jpg of the folder cut to the 28 x 28 frame around its middle;
// a null bitmap when there is none.
wxBitmap LoadSmall(const wxString& folder);

}  // namespace MemoPortraitFiles

#endif
