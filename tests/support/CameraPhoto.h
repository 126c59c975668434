#ifndef QUENVAR_TESTS_SUPPORT_CAMERAPHOTO_H
#define QUENVAR_TESTS_SUPPORT_CAMERAPHOTO_H

#include <wx/image.h>

// A photograph as a camera gives it: a picture of varied pixels, written
// (as JPEG finer than the writer's default quality) so that any encoding
// of it again shows in its bytes.
inline bool WriteCameraPhoto(const wxString& path, int width, int height, wxBitmapType type = wxBITMAP_TYPE_JPEG)
{
    wxImage photo(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            photo.SetRGB(x, y, x % 256, y % 256, (x * y) % 256);
    photo.SetOption(wxIMAGE_OPTION_QUALITY, 95);
    return photo.SaveFile(path, type);
}

#endif
