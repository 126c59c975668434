#ifndef QUENVAR_COMMON_PICTURES_H
#define QUENVAR_COMMON_PICTURES_H

#include <wx/bitmap.h>
#include <wx/string.h>

class wxIcon;
class wxImage;

// Pictures of the program's windows: icons from the resource tree and
// pictures placed on a fixed square frame.
namespace Pictures {

// The program's icon for a frame's title bar, from the resource folder
// (which ends in a path separator).
wxIcon FrameIcon(const wxString& resourceFolder);
// The picture at `path`, or a transparent square of `side` pixels when it
// is missing or unreadable, so a button or tool never goes without one.
wxBitmap LoadIcon(const wxString& path, int side);
// `image` at the top-left (moved by `offset`) of a transparent square of
// `side` pixels, cut off beyond it.
wxBitmap OnSquare(const wxImage& image, int side, const wxPoint& offset = wxPoint());

}  // namespace Pictures

#endif
