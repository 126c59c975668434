#ifndef QUENVAR_MODEL_PICTURESTILL_H
#define QUENVAR_MODEL_PICTURESTILL_H

#include "model/PictureCheck.h"

#include <wx/buffer.h>
#include <wx/string.h>

class wxImage;

// A picture as a page shows it: a still copy in memory, made by the bounded
// decoder (PictureCheck::Decode, a GIF's first frame alone) and written as a
// PNG, a type the page's own reader takes as one still picture. The toolkit's
// pages would otherwise read a user's file with decoders of their own, which
// read every frame of a GIF and trust whatever type they find in a file.
namespace PictureStill {

// The picture at `path` as PNG bytes; `png` is emptied for a picture that
// is refused.
PictureCheck::Verdict Make(const wxString& path, wxMemoryBuffer& png);
// An image as PNG bytes, written fast rather than small: the bytes live only
// until the page has read them. Taken by value: a copy handed over with
// std::move is not duplicated. False, with `png` empty, when it cannot be
// written.
bool Encode(wxImage still, wxMemoryBuffer& png);

}  // namespace PictureStill

#endif
