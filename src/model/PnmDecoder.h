#ifndef QUENVAR_MODEL_PNMDECODER_H
#define QUENVAR_MODEL_PNMDECODER_H

#include "model/PictureVerdict.h"

class wxImage;
class wxInputStream;

// A portable anymap (grey or colour, as text or bytes: P2, P3, P5, P6)
// read by the numbers its header states, wherever they stand among blanks
// and comments, as the header walk reads them: wx's own reader skips the
// rest of the first line, divides by a maximum of nought and uses a
// picture it failed to make. Samples are scaled from the stated maximum to
// 0..255; a sample above it, a maximum of nought or past 65535, or pixels
// that end early make no picture.
namespace PnmDecoder {

PictureVerdict Decode(wxInputStream& in, wxImage& image);

}  // namespace PnmDecoder

#endif
