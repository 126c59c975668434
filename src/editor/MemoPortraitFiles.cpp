/*
 * Writes one picture as three JPEG files and loads the smallest back as a square bitmap. The sizes
 * and the offset of the cut come from MemoPictureRules, so both directions follow the same
 * measures.
 */
#include "editor/MemoPortraitFiles.h"

#include "model/PictureCheck.h"
#include "services/MemoPictureRules.h"
#include "common/Pictures.h"
#include "services/Index.h"

#include <wx/image.h>

bool MemoPortraitFiles::Write(const wxImage& picture, const wxString& folder)
{
    if (!picture.IsOk())
        return false;
    const wxSize mediumSize = MemoPictureRules::PortraitMediumSize(picture.GetWidth(), picture.GetHeight());
    const wxSize smallSize = MemoPictureRules::PortraitSmallSize(picture.GetWidth(), picture.GetHeight());
    const wxImage medium = picture.Scale(mediumSize.x, mediumSize.y, wxIMAGE_QUALITY_NORMAL);
    // The pixels come from the medium copy, but the size was worked out from the original, so
    // rounding in the medium size does not add up.
    const wxImage small = medium.Scale(smallSize.x, smallSize.y, wxIMAGE_QUALITY_NORMAL);
    Index index;
    // The first save that fails ends the chain; files saved before it stay in the folder.
    return index.SaveJpeg(picture, folder + "portrait_L.jpg") && index.SaveJpeg(medium, folder + "portrait_M.jpg") &&
           index.SaveJpeg(small, folder + "portrait_S.jpg");
}

wxBitmap MemoPortraitFiles::LoadSmall(const wxString& folder)
{
    const wxString path = folder + "portrait_S.jpg";
    wxImage small;
    if (PictureCheck::Decode(path, small) != PictureCheck::Verdict::Fine)
        return wxNullBitmap;
    return Pictures::OnSquare(small, MemoPictureRules::PortraitSide,
                                  MemoPictureRules::PortraitSmallOffset(small.GetWidth(), small.GetHeight()));
}
