#ifndef QUENVAR_MODEL_PICTURESTILL_H
#define QUENVAR_MODEL_PICTURESTILL_H

#include "model/PictureCheck.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <cstddef>

class wxImage;
class wxInputStream;

// A picture as a page shows it: a still copy in memory, made by the bounded
// decoder (PictureCheck::Decode, a GIF's first frame alone). The toolkit's
// pages would otherwise read a user's file with decoders of their own, which
// read every frame of a GIF and trust whatever type they find in a file.
//
// A page takes the still in a form of our own, read back at the cost of a
// copy: a header, then the pixels as they lie in a wxImage (RGB triples,
// then one alpha byte a pixel when the still has alpha). Only our reader
// (StillImageHandler) knows the form, so none of the toolkit's readers,
// its GIF animation included, ever takes it for theirs.
namespace PictureStill {

// The form's type among the image handlers; no handler of the toolkit's
// has it.
constexpr wxBitmapType Type = static_cast<wxBitmapType>(wxBITMAP_TYPE_ANY + 1);
// The form's name, where a page asks for a file name or a type.
inline const char* const Extension = "quenvar-still";
inline const char* const MimeType = "image/x-quenvar-still";

// The header: eight bytes that mark the form, the width and the height (four
// bytes each, little-endian), the flags below and the mask colour (red,
// green, blue).
constexpr std::size_t HeaderSize = 20;
constexpr unsigned char HasAlpha = 1;
constexpr unsigned char HasMask = 2;
using Header = std::array<unsigned char, HeaderSize>;

// The picture at `path`, decoded by the bounded decoder; `still` is left
// empty for a picture that is refused.
PictureCheck::Verdict Make(const wxString& path, wxImage& still);
// The header of `still` in the form.
Header HeaderOf(const wxImage& still);
// Whether `bytes` (at least the mark's eight) start as the form does.
bool IsMarked(const unsigned char* bytes);
// What a header tells of its still.
struct Shape {
    wxSize size;  // empty for a size no wxImage can have
    bool alpha = false;
    bool mask = false;
    unsigned char maskRed = 0, maskGreen = 0, maskBlue = 0;
    // The bytes of the form that follow the header: the pixels, and the
    // alpha when it has any.
    unsigned long long BodySize() const;
};
Shape ShapeOf(const Header& header);
// A new stream of `still` in the form, sharing its pixels (the image's
// data is not copied until it is read).
wxInputStream* Stream(const wxImage& still);
// Our reader, put before every other image handler, once a process.
void InstallReader();

}  // namespace PictureStill

#endif
