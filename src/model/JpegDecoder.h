#ifndef QUENVAR_MODEL_JPEGDECODER_H
#define QUENVAR_MODEL_JPEGDECODER_H

#include "model/PictureVerdict.h"

#include <cstdint>

class wxImage;
class wxInputStream;

// A JPEG decoded by a decoder that keeps to the program's limits while it
// reads: it refuses a picture of too many pixels before making any, and
// one whose scans or buffers would cost more than the largest picture the
// program takes, the moment it learns so. The pixels come out as wx's own
// JPEG reader made them: RGB, CMYK (as Adobe writes it, inverted) turned
// into RGB.
namespace JpegDecoder {

// What the work of a picture of `pixels` pixels may be in scans: one scan
// of every pixel is a baseline JPEG's work. Ordinary progressive JPEGs have
// ten or a dozen scans; a scan repeated thousands of times costs minutes.
std::uint64_t MostScans(std::uint64_t pixels);

// `eighth`: made at an eighth of each side, which reads every byte the same
// way but spares most of the work and memory of making the pixels.
PictureVerdict Decode(wxInputStream& in, wxImage& image, bool eighth);

}  // namespace JpegDecoder

#endif
