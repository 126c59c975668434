#ifndef QUENVAR_MODEL_PNGDECODER_H
#define QUENVAR_MODEL_PNGDECODER_H

#include "model/PictureVerdict.h"

#include <cstdint>

class wxImage;
class wxInputStream;

// A PNG decoded by a decoder that keeps to the program's limits while it
// reads: every chunk but those that make the pixels (header, palette,
// transparency, image data) is stepped over unread, so no text or profile
// is ever inflated; a picture of too many pixels, or of too many rows or
// columns, is refused before any row is made; sixteen-bit samples are cut
// to eight as each row is read, and an interlaced picture's passes go
// straight to their pixels, so that it holds no more than its pixels and
// a few rows. Reading stops at the last row: nothing after it is read.
// The pixels come out as wx's own PNG reader made them: RGB, the palette
// and grey expanded, an alpha channel when some pixel is not opaque.
namespace PngDecoder {

// The longest side a picture may have: libpng's own default, and wx's
// reader's. Each row costs its decoder a few hundred nanoseconds beside its
// pixels, so a picture of a pixel a row is refused past this many.
constexpr std::uint32_t MostSide = 1000000;

// The work of a decode, counted in the bytes of its stored rows, each
// inflated and unfiltered (up to eight a pixel, for sixteen-bit RGBA), and
// a byte more for each pixel placed apart from the row libpng makes (an
// interlaced picture's, or one split from its alpha). Measured here
// (libpng 1.6, processor time on a loaded machine, rows of the costliest
// filter, beside the 120 MP baseline JPEG's decode at 3 to 4.5 s in the
// same runs): 8-bit RGB of 120 MP (360 MB of rows, read straight into
// its pixels) 4.6 to 5.9 s, 8-bit RGBA of 100 MP (400 MB, split) 6.8 to
// 7.4 s, interlaced 8-bit RGB of 120 MP 4.7 to 5.3 s, interlaced 16-bit
// RGBA of 46 MP 4.1 to 4.6 s. So a decode of at most 420 MB of this work
// stays within about twice that JPEG's: 8-bit RGB pictures of every size,
// interlaced ones up to 105 MP, RGBA ones up to 84 MP, interlaced 16-bit
// RGBA ones up to 46 MP; more is refused before any row is read.
constexpr std::uint64_t MostWork = PictureCheck::MostPixels * 7 / 2;

// `pixelsWanted`: false to read every row the same way without keeping any
// (the image is left empty).
PictureCheck::Verdict Decode(wxInputStream& in, wxImage& image, bool pixelsWanted = true);

}  // namespace PngDecoder

#endif
