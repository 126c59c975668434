#ifndef QUENVAR_MODEL_PICTURECHECK_H
#define QUENVAR_MODEL_PICTURECHECK_H

#include <wx/string.h>

#include <cstdint>

class wxImage;

// Whether a chosen picture may become an entry's picture, told before it
// is decoded: decoding takes three or four bytes of memory a pixel and,
// for the largest, minutes of work. A picture is judged as its decoder
// reads it: only as the type its header names, never as whatever type the
// decoder might find in it.
namespace PictureCheck {

// The most pixels a picture may have: above the largest camera and phone
// photos (100 megapixels), far below the 400 megapixels that a small file
// can claim.
constexpr std::uint64_t MostPixels = 120000000;
// What each frame of an animation costs its decoder beside its pixels, in
// pixels. wx's GIF decoder reads every frame, whichever one is shown, and
// makes each at its own size with buffers and a palette of its own: a frame
// of one pixel takes it about 5 microseconds and 0.9 KB, as much as some
// hundreds to a thousand pixels (about 20 ns and a byte each). Counted as a
// 64 x 64 frame, so that frames alone never hold a decode up for more than
// a moment (the most, 29,000 frames of a pixel, about 0.2 s and 50 MB with
// a colour table each), while animations as they come stay far within
// MostPixels: 300 frames of 320 x 240 cost 24 million pixels, 3,000 of
// 32 x 32 15 million, but 200,000 frames of a pixel 819 million.
constexpr std::uint64_t FrameCost = 64 * 64;

enum class Verdict {
    Fine,
    NotAPicture,    // missing, no plain file, past the file size limit, no readable picture header, read as
                    // another type by the decoder, or (once decoded) no picture its decoder can read
    TooManyPixels,  // a picture of more than MostPixels
    TooManyFrames,  // an animation whose frames would cost its decoder more than MostPixels
};

// Told from the header alone; nothing is decoded.
Verdict Of(const wxString& path);
// Of, then, for a fine one, the picture decoded as its header's type.
Verdict Decode(const wxString& path, wxImage& image);
// Whether the picture decodes: a picture stored byte for byte is one its
// decoder has read.
Verdict Readable(const wxString& path);
// The decoders installed, for a model used on its own (tools, tests); the
// application installs them at start-up.
void EnsureDecoders();

}  // namespace PictureCheck

#endif
