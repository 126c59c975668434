#ifndef QUENVAR_MODEL_PICTUREVERDICT_H
#define QUENVAR_MODEL_PICTUREVERDICT_H

#include <cstdint>

// Whether a picture may become an entry's picture, as its check or its
// decoder tells it: the one list of why a picture is refused, which the
// check, the decoders, the saves' answers and their words all share.
enum class PictureVerdict {
    Fine,
    NotAPicture,    // missing, no plain file, past the file size limit, no readable picture header, read as
                    // another type by the decoder, a coding no decoder of ours reads (an arithmetic-coded
                    // JPEG), or (once decoded) no picture its decoder can read
    TooManyPixels,  // a picture of more than PictureCheck::MostPixels
    TooManyFrames,  // an animation whose frames would cost its decoder more than MostPixels
    TooCostly,      // a picture whose decode would cost more than the largest picture's (a JPEG of
                    // MostPixels): a type read slowly byte by byte (XPM, PNM written as text) past its
                    // share, a JPEG whose scans walk too many coefficients or whose buffers are too
                    // large, a GIF of endless extensions before its frame or of frame data longer than
                    // its pixels can need, a PNG of too many rows or too much stored data, a PCX or
                    // run-length BMP of too many bytes
};

namespace PictureCheck {

using Verdict = PictureVerdict;

// The most pixels a picture may have: above the largest camera and phone
// photos (100 megapixels), far below the 400 megapixels that a small file
// can claim.
constexpr std::uint64_t MostPixels = 120000000;

}  // namespace PictureCheck

#endif
