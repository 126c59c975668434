#ifndef QUENVAR_MODEL_GIFDECODER_H
#define QUENVAR_MODEL_GIFDECODER_H

#include "model/PictureVerdict.h"

class wxImage;
class wxInputStream;

// A GIF decoded as the program shows it: its first frame alone, read
// record by record and left as soon as that frame's pixels are made, so
// that frames, comments and extensions after it are never read. A frame of
// too many pixels is refused before any is made, one whose data is longer
// than its pixels can need (GifFrameData) as soon as the decoder has read
// that much. The picture is the one wx's own GIF reader made of a first
// frame: the frame's size, its colours by its palette, a transparent colour
// masked as magenta.
namespace GifDecoder {

// The extensions a GIF may have before its first frame: a real one has a
// few (a loop count, the frame's timing, a comment, some metadata).
constexpr int MostExtensionsBeforeTheFrame = 1024;

PictureVerdict Decode(wxInputStream& in, wxImage& image);

}  // namespace GifDecoder

#endif
