#ifndef QUENVAR_MODEL_PICTUREHEADER_H
#define QUENVAR_MODEL_PICTUREHEADER_H

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <string>

// The pixel size a picture file states in its header, read from a few of
// its first bytes without decoding it, so that a picture far too large to
// decode is known before anything tries.
namespace PictureHeader {

struct Size {
    // The picture as it is decoded (a GIF's first frame).
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The type its content names: the only type it is ever decoded as.
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    // The pixels of every frame of a GIF. Its decoder makes the first
    // alone, but an animation of more than any picture may have in all is
    // refused at once.
    std::uint64_t framePixels = 0;
    // The frames of a GIF as its blocks' lengths lead from one to the next
    // (none counted for the other types), counted up to FramesCountedUpTo.
    std::uint64_t frames = 0;
    // A GIF whose first frame's data is longer than its pixels can need
    // (GifFrameData): its decoder refuses it as too costly.
    bool dataTooCostly = false;
    // An XPM or a PNM whose pixels are written as text, read a character at
    // a time.
    bool textual = false;
    // A PCX, or a BMP of run-length coded pixels: its decoder (wx's) takes
    // each byte on its own, and runs that make no pixel are as slow to read
    // as any.
    bool runLength = false;
    std::uint64_t Pixels() const { return std::max(static_cast<std::uint64_t>(width) * height, framePixels); }
};

// Far more frames than any picture may cost: a GIF of millions of frames
// is read no further.
constexpr std::uint64_t FramesCountedUpTo = 1 << 20;

// The size and type a JPEG, PNG, GIF, BMP, PCX, PNM, XPM or TGA file
// states, told by its content, not its name. False when the path is no
// plain file (a pipe or a device is never opened, nor waited on), cannot
// be read, or holds none of those types with a size of at least one pixel
// each way.
bool Read(const wxString& path, Size& size);
// The same from a plain file already open, of `fileSize` bytes, or from a
// whole file's bytes read into memory.
bool ReadOpen(int fd, std::uint64_t fileSize, Size& size);
bool ReadWhole(const std::string& whole, Size& size);

}  // namespace PictureHeader

#endif
