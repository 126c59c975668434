/*
 * Makes bitmaps and icons for windows, with a clear square taking the place of a picture file that
 * cannot be read and serving as the ground that OnSquare pastes on.
 */
#include "common/Pictures.h"

#include "model/PictureCheck.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

wxImage ClearSquare(int side)
{
    wxImage square(side, side);
    square.InitAlpha();
    // InitAlpha makes the new image opaque; the zeros turn it transparent.
    memset(square.GetAlpha(), 0, static_cast<size_t>(side) * side);
    return square;
}

}  // namespace

wxIcon Pictures::FrameIcon(const wxString& resourceFolder)
{
    // The program's own icon file, the one picture read as an icon.
    wxImage picture;
    {
        // Silences wx's log messages for the load alone, up to the closing brace.
        wxLogNull quiet;
        picture.LoadFile(resourceFolder + "Quenvar.ico", wxBITMAP_TYPE_ICO);
    }
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(picture.IsOk() ? picture : ClearSquare(16)));
    return icon;
}

wxBitmap Pictures::LoadIcon(const wxString& path, int side)
{
    wxImage icon;
    const bool read = PictureCheck::Decode(path, icon) == PictureCheck::Verdict::Fine;
    // The side applies only to the empty square; a picture that was read is not scaled to it here.
    return wxBitmap(read ? icon : ClearSquare(side));
}

wxBitmap Pictures::OnSquare(const wxImage& image, int side, const wxPoint& offset)
{
    wxImage square = ClearSquare(side);
    if (image.IsOk()) {
        // Works on a copy, since InitAlpha would change the caller's image.
        wxImage picture = image.Copy();
        if (!picture.HasAlpha())
            picture.InitAlpha();
        square.Paste(picture, offset.x, offset.y);
    }
    return wxBitmap(square);
}
