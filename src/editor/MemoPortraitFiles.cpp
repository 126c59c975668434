#include "editor/MemoPortraitFiles.h"

#include "editor/MemoPictureRules.h"
#include "editor/MemoPictures.h"

#include <wx/filefn.h>

#include <wx/image.h>
#include <wx/log.h>

namespace {

bool SaveJpeg(const wxImage& image, const wxString& path)
{
    wxLogNull quiet;
    return image.SaveFile(path, wxBITMAP_TYPE_JPEG);
}

// JPEG has no alpha: a transparent picture is laid on white, not black.
wxImage OnWhite(const wxImage& picture)
{
    if (!picture.HasAlpha())
        return picture;
    wxImage white(picture.GetWidth(), picture.GetHeight());
    white.SetRGB(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()), 255, 255, 255);
    white.Paste(picture, 0, 0, wxIMAGE_ALPHA_BLEND_COMPOSE);
    white.ClearAlpha();
    return white;
}

}  // namespace

bool MemoPortraitFiles::Write(const wxImage& picture, const wxString& folder)
{
    if (!picture.IsOk())
        return false;
    const wxImage large = OnWhite(picture);
    const wxSize mediumSize = MemoPictureRules::PortraitMediumSize(large.GetWidth(), large.GetHeight());
    const wxSize smallSize = MemoPictureRules::PortraitSmallSize(large.GetWidth(), large.GetHeight());
    const wxImage medium = large.Scale(mediumSize.x, mediumSize.y, wxIMAGE_QUALITY_NORMAL);
    const wxImage small = medium.Scale(smallSize.x, smallSize.y, wxIMAGE_QUALITY_NORMAL);
    return SaveJpeg(large, folder + "portrait_L.jpg") && SaveJpeg(medium, folder + "portrait_M.jpg") &&
           SaveJpeg(small, folder + "portrait_S.jpg");
}

wxBitmap MemoPortraitFiles::LoadSmall(const wxString& folder)
{
    const wxString path = folder + "portrait_S.jpg";
    wxImage small;
    if (wxFileExists(path)) {
        wxLogNull quiet;
        small.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    if (!small.IsOk())
        return wxNullBitmap;
    return MemoPictures::OnSquare(small, MemoPictureRules::PortraitSide,
                                  MemoPictureRules::PortraitSmallOffset(small.GetWidth(), small.GetHeight()));
}
