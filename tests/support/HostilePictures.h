#ifndef QUENVAR_TESTS_HOSTILEPICTURES_H
#define QUENVAR_TESTS_HOSTILEPICTURES_H

#include "model/PictureCheck.h"

#include <cstdint>
#include <string>
#include <vector>

// Pictures written to cost their decoder far more than their pixels say,
// at sizes a test can afford, and ordinary ones to compare with.
namespace HostilePictures {

// A whole GIF frame of `width` x `height` at the left top, its pixels the
// colours 0 to 3 in turn along each row and down, its data in sub-blocks of
// 255 bytes followed by `after` (further sub-blocks) and the empty block
// that ends them.
std::string GifFrame(std::uint16_t width, std::uint16_t height, const std::string& after = "", bool interlaced = false);
// A GIF of a screen of 64 x 64 and four colours (black, red, magenta,
// blue) whose blocks are `blocks`, ended by its trailer.
std::string Gif(const std::string& blocks);
// A graphic control extension naming colour `transparent` transparent (-1:
// none), its data followed by `after` (further sub-blocks).
std::string GifTiming(int transparent, const std::string& after = "");
// `count` frames of `side` x `side` with the data of one pixel, 15 bytes
// each, as data sub-blocks of 255 bytes: read as top-level blocks by a
// decoder that steps over a block's bytes by their count rather than its
// stated length.
std::string FramesAsSubBlocks(int count, std::uint16_t side = 1);
// `count` extensions of no data.
std::string EmptyExtensions(int count);
// A comment extension of `bytes` bytes in sub-blocks of 255.
std::string GifComment(size_t bytes);

// A JPEG of `width` x `height` by libjpeg, progressive or baseline, its
// last scan repeated `repeats` more times; `cmyk`: four inverted colours.
std::string Jpeg(int width, int height, bool progressive, int repeats = 0, bool cmyk = false);

// An XPM of `width` x `height` of one character a pixel, and a PNM whose
// pixels are written as text (P2: grey, P3: colour).
std::string Xpm(int width, int height);
std::string TextPnm(char kind, int width, int height);

// Pictures of each kind that a bounded decoder refuses: endless extensions
// before a GIF's frame, stray bytes between its blocks, a JPEG scan
// repeated, an XPM and a text PNM past their share.
struct Refused {
    const char* what;
    std::string bytes;
    PictureCheck::Verdict verdict;  // of its check and of a save that chose it
    const char* extension;     // of a file of its type
};
std::vector<Refused> RefusedPictures();

}  // namespace HostilePictures

#endif
