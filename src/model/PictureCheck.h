#ifndef QUENVAR_MODEL_PICTURECHECK_H
#define QUENVAR_MODEL_PICTURECHECK_H

#include <wx/string.h>

#include <cstdint>

// Whether a chosen picture may become an entry's picture, told before it
// is decoded: decoding takes three or four bytes of memory a pixel and,
// for the largest, minutes of work.
namespace PictureCheck {

// The most pixels a picture may have: above the largest camera and phone
// photos (100 megapixels), far below the 400 megapixels that a small file
// can claim.
constexpr std::uint64_t MostPixels = 120000000;

enum class Verdict {
    Fine,
    NotAPicture,    // missing, no plain file, past the file size limit, or no readable picture header
    TooManyPixels,  // a picture of more than MostPixels
};

Verdict Of(const wxString& path);

}  // namespace PictureCheck

#endif
