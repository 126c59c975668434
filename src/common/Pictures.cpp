#include "common/Pictures.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

wxImage ClearSquare(int side)
{
    wxImage square(side, side);
    square.InitAlpha();
    memset(square.GetAlpha(), 0, static_cast<size_t>(side) * side);
    return square;
}

}  // namespace

wxIcon Pictures::FrameIcon(const wxString& resourceFolder)
{
    wxIcon icon;
    icon.CopyFromBitmap(LoadIcon(resourceFolder + "Quenvar.ico", 16));
    return icon;
}

wxBitmap Pictures::LoadIcon(const wxString& path, int side)
{
    wxLogNull quiet;
    const wxImage icon(path, wxBITMAP_TYPE_ANY);
    return wxBitmap(icon.IsOk() ? icon : ClearSquare(side));
}

wxBitmap Pictures::OnSquare(const wxImage& image, int side, const wxPoint& offset)
{
    wxImage square = ClearSquare(side);
    if (image.IsOk()) {
        wxImage picture = image.Copy();
        if (!picture.HasAlpha())
            picture.InitAlpha();
        square.Paste(picture, offset.x, offset.y);
    }
    return wxBitmap(square);
}
