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
// that ends them; a clear code before every `pixelsPerClear` pixels.
std::string GifFrame(std::uint16_t width, std::uint16_t height, const std::string& after = "", bool interlaced = false,
                     int pixelsPerClear = 2);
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
// `bytes` bytes of zeros as data sub-blocks of 255, to go after a frame's
// last pixel.
std::string GifPadding(size_t bytes);
// A frame of one pixel whose data is `bytes` bytes of nothing but clear
// codes before its pixel, with LZW codes of `codeSize` + 1 bits.
std::string GifClearFlood(size_t bytes, int codeSize = 2);

// How a JPEG is written: progressive or baseline, its last scan repeated
// `repeats` more times; `cmyk`: four inverted colours; `arithmetic`:
// arithmetic-coded rather than Huffman-coded; `grey`: one grey
// component; `fullChroma`: 4:4:4, its
// colours kept at every pixel; `dcRefinedLast`: progressive, its last scan
// the one that refines the DC of every block.
struct JpegCoding {
    bool progressive = false;
    int repeats = 0;
    bool cmyk = false;
    bool arithmetic = false;
    bool grey = false;
    bool fullChroma = false;
    bool dcRefinedLast = false;
};
// A JPEG of `width` x `height` by libjpeg.
std::string Jpeg(int width, int height, const JpegCoding& coding);
std::string Jpeg(int width, int height, bool progressive, int repeats = 0, bool cmyk = false);
// The codings of the hostile JPEGs: a progressive arithmetic-coded one
// whose last scan, refining every AC coefficient of the luma, is replayed;
// a sequential arithmetic-coded CMYK one; a progressive one whose last
// scan, refining the DC of every block, is replayed.
JpegCoding ArithmeticReplay(int repeats);
JpegCoding ArithmeticCmyk();
JpegCoding DcRefinementReplay(int repeats);
// An ordinary progressive JPEG whose colours are kept at every pixel
// (4:4:4): the most coefficients a picture of its size keeps.
JpegCoding FullChromaProgressive();

// An XPM of `width` x `height` of one character a pixel, and a PNM whose
// pixels are written as text (P2: grey, P3: colour).
std::string Xpm(int width, int height);
std::string TextPnm(char kind, int width, int height);

// A PNG of `width` x `height` of `look`'s kind, its samples a pattern of
// every value (or all nought), each row unfiltered, `before` standing
// after its header and `after` before its end.
struct PngLook {
    int colour;  // the PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    int depth;   // bits a sample
    bool interlaced = false;
    bool transparent = false;  // a transparency chunk (for the types without alpha)
    bool zeros = false;
    bool opaque = false;  // its alpha samples all at their most
};
std::string Png(std::uint32_t width, std::uint32_t height, const PngLook& look, const std::string& before = "",
                const std::string& after = "");
// A PNG that states `width` x `height` pixels of `look`'s kind, its image
// data a few bytes of noughts: a picture refused before its rows are read.
std::string PngClaim(std::uint32_t width, std::uint32_t height, const PngLook& look);
// A compressed text chunk whose text is `bytes` noughts.
std::string PngZeroText(size_t bytes);

// Pictures of each kind that a bounded decoder refuses: endless extensions
// before a GIF's frame, stray bytes between its blocks, a JPEG scan
// repeated, arithmetic-coded JPEGs, an XPM and a text PNM past their share,
// a PNG of more rows than a picture may have or of more stored bytes than
// its decode may take.
struct Refused {
    const char* what;
    std::string bytes;
    PictureCheck::Verdict verdict;  // of its check and of a save that chose it
    const char* extension;     // of a file of its type
};
std::vector<Refused> RefusedPictures();

}  // namespace HostilePictures

#endif
