#ifndef QUENVAR_MODEL_STILLIMAGEHANDLER_H
#define QUENVAR_MODEL_STILLIMAGEHANDLER_H

#include <wx/image.h>

// The one reader of the form of PictureStill: a page's image cell asks each
// image handler in turn whether it reads what it was handed, and this one,
// put first, knows a still by its header's mark and shares the image it was
// made from, or copies its pixels into the image, decoding nothing.
class StillImageHandler : public wxImageHandler {
public:
    StillImageHandler();

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true, int index = -1) override;

protected:
    bool DoCanRead(wxInputStream& stream) override;
};

#endif
