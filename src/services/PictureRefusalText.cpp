#include "services/PictureRefusalText.h"

#include <wx/intl.h>

wxString PictureRefusalText(PictureCheck::Verdict verdict, const wxString& path)
{
    switch (verdict) {
    case PictureCheck::Verdict::NotAPicture:
        // TRANSLATORS: %s is the path of a picture file the user chose.
        return wxString::Format(_("%s cannot be read as a picture: it is gone, it is no plain file, it is too "
                                  "large a file, or it holds no picture of a type the program reads. Nothing "
                                  "of it was stored."),
                                path);
    case PictureCheck::Verdict::TooManyPixels:
        // TRANSLATORS: %s is the path of a picture file; %d a number of millions of pixels.
        return wxString::Format(_("%s has more than %d million pixels, more than the program takes. Nothing of "
                                  "it was stored; choose a smaller copy of it."),
                                path, static_cast<int>(PictureCheck::MostPixels / 1000000));
    case PictureCheck::Verdict::TooManyFrames:
        // TRANSLATORS: %s is the path of a picture file, an animation.
        return wxString::Format(_("%s is an animation of so many frames that reading them would hold the program "
                                  "up. Nothing of it was stored; choose a shorter copy of it."),
                                path);
    case PictureCheck::Verdict::TooCostly:
        // TRANSLATORS: %s is the path of a picture file.
        return wxString::Format(_("%s would take the program longer to read than the largest picture it takes: "
                                  "its type is slow to read at this size, or the file makes its reader do "
                                  "the same work over and over. Nothing of it was stored; choose a copy of it saved as PNG "
                                  "or JPEG."),
                                path);
    case PictureCheck::Verdict::Fine:
        break;
    }
    return wxString();
}
