#ifndef QUENVAR_BENCH_HOSTILEPICTUREFILES_H
#define QUENVAR_BENCH_HOSTILEPICTUREFILES_H

#include <cstdint>
#include <string>

// Picture files written to cost their decoder far more than their pixels
// say, at the sizes an attacker would choose, and honest ones to compare
// with. Each writer writes `path` and returns false when it could not.
namespace HostilePictureFiles {

// A 1x1 GIF whose frame data is `dataBytes` bytes of LZW clear codes with
// codes of `codeSize` + 1 bits (the minimum code size field), then the one
// pixel and the end code.
bool GifOfClearCodes(const std::string& path, std::uint64_t dataBytes, int codeSize);
// An honest GIF of one frame of `width` x `height`, four colours, a clear
// code before every two pixels so that every code stays 3 bits wide: the
// dearest GIF frame of its pixels the program must take.
bool GifFrame(const std::string& path, int width, int height);
// A 1x1 GIF of `bytes` bytes in all: padded after its trailer, or with a
// comment extension after its frame.
bool PaddedGif(const std::string& path, std::uint64_t bytes, bool asExtension);

struct JpegShape {
    int width = 0;
    int height = 0;
    bool progressive = false;
    bool arithmetic = false;
    bool cmyk = false;
    bool fullChroma = false;  // 4:4:4 rather than the encoder's 4:2:0
    bool grey = false;
    bool dcRefinedLast = false;  // progressive, the refinement of its DC its last scan
    int quality = 90;
};
// A JPEG of busy pixels. `replays` more scans follow its last: with
// `craftedRefinement` a refinement scan of the first component's 63 AC
// coefficients of 12 bytes each (marker, header and two bytes of data), else
// the encoder's own last scan again, byte for byte; no more replays than
// keep the file within the 256 MB a picture file may have.
bool Jpeg(const std::string& path, const JpegShape& shape, int replays = 0, bool craftedRefinement = false);
// The same JPEG's bytes, for a file of any size.
std::string JpegBytes(const JpegShape& shape, int replays = 0, bool craftedRefinement = false);

// A 1x1 RGB PNG with `chunks` zTXt chunks, each inflating to `inflatedBytes`
// bytes of zeros, before its image data or after it.
bool PngOfTextChunks(const std::string& path, int chunks, std::uint64_t inflatedBytes, bool afterImage);
// An interlaced 16-bit RGBA PNG of `width` x `height` of zeros.
bool InterlacedPngOfZeros(const std::string& path, int width, int height);

}  // namespace HostilePictureFiles

#endif
