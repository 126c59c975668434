#ifndef QUENVAR_MODEL_JPEGDECODER_H
#define QUENVAR_MODEL_JPEGDECODER_H

#include "model/PictureVerdict.h"

#include <cstdint>

class wxImage;
class wxInputStream;

// A JPEG decoded by a decoder that keeps to the program's limits while it
// reads: it refuses a picture of too many pixels before making any, one
// whose buffers would take more memory than the largest picture the
// program takes before making them, and one whose scans would cost more
// work the moment a scan's header says so, before its data is read. The
// verdict is the same whether the pixels are made at full size or at an
// eighth. Arithmetic-coded JPEGs are no picture it reads, as the web's
// browsers read none: rare, and many times slower to read than the Huffman
// coding every camera and program writes. The pixels come out as wx's own JPEG reader
// made them: RGB, CMYK (as Adobe writes it, inverted) turned into RGB.
namespace JpegDecoder {

// What a decode may cost. Its work is counted in coefficients walked: a
// scan walks its band of coefficients (Ss..Se) in every block of the
// components it holds, and each block costs some more besides, a pass of
// its own; a baseline scan walks all 64 of every block once.
struct Limits {
    std::uint64_t pixels;
    std::uint64_t bytes;  // the pixels made at full size and the coefficients a multi-scan picture keeps
    std::uint64_t work;   // in coefficients walked
    std::uint64_t scans;
};
// The limits of every picture the program takes: those of the largest.
Limits Largest();

// `eighth`: made at an eighth of each side, which reads every byte the same
// way but spares most of the work and memory of making the pixels.
PictureVerdict Decode(wxInputStream& in, wxImage& image, bool eighth, const Limits& limits = Largest());

}  // namespace JpegDecoder

#endif
