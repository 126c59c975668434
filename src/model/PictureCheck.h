#ifndef QUENVAR_MODEL_PICTURECHECK_H
#define QUENVAR_MODEL_PICTURECHECK_H

#include "model/PictureVerdict.h"
#include "model/PixelGate.h"

#include <wx/string.h>

#include <cstdint>

class wxImage;

// Whether a chosen picture may become an entry's picture, told before it
// is decoded: decoding takes three or four bytes of memory a pixel and,
// for the largest, minutes of work. A picture is judged as its decoder
// reads it: only as the type its header names, never as whatever type the
// decoder might find in it.
namespace PictureCheck {

// What each frame of an animation costs beside its pixels, in pixels, as
// the header walk counts frames: the quick early answer. The decoder makes
// the first frame alone and only reads the others, but an animation of
// hundreds of thousands of frames is no picture anyone keeps, and walking
// its frames is work: counted as a 64 x 64 frame each, animations as they
// come stay far within MostPixels (300 frames of 320 x 240 cost 24 million
// pixels, 3,000 of 32 x 32 15 million), 200,000 frames of a pixel 819
// million.
constexpr std::uint64_t FrameCost = 64 * 64;

// What a byte of a type whose pixels are written as text costs its decoder,
// in pixels of a JPEG (measured with wx 3.2 here: a baseline JPEG's pixel
// takes about 25 ns, a byte of a text PNM about 60 ns, of an XPM up to
// 150 ns for its colours and 240 ns for its pixels, which wx looks up one by
// one). Such a file is refused once its bytes and pixels cost more than
// MostPixels: a text PNM past about 40 MB, an XPM past about 11 MB.
constexpr std::uint64_t TextPnmByteCost = 3;
// The same of a picture of runs (a PCX, a BMP of runs), whose reader takes
// a byte at a time, runs that make no pixel included: about 30 ns a byte
// here, 250 MB of empty runs 7.3 to 7.8 s where the baseline JPEG of
// MostPixels took 3.5 s. Such a file is refused past about 120 MB.
constexpr std::uint64_t RunLengthByteCost = 1;
constexpr std::uint64_t XpmByteCost = 10;

// Told from the header alone; nothing is decoded.
Verdict Of(const wxString& path);
// Of, then, for a fine one, the picture decoded as its header's type.
Verdict Decode(const wxString& path, wxImage& image);
// Decode, the picture's pixels counted in the decodes' gate for as long
// as `kept` is held: for a caller that goes on working on them (scaling,
// encoding).
Verdict Decode(const wxString& path, wxImage& image, PixelGate::Pass& kept);
// Every decode passes this gate: pictures decoded at once (an import's,
// a page's) hold together the pixels of no more than the largest picture.
PixelGate& DecodeGate();
// Whether the picture decodes: a picture stored byte for byte is one its
// decoder has read.
Verdict Readable(const wxString& path);
// The decoders installed, for a model used on its own (tools, tests); the
// application installs them at start-up.
void EnsureDecoders();

}  // namespace PictureCheck

#endif
