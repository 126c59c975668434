#ifndef QUENVAR_MODEL_PICTUREHEADER_H
#define QUENVAR_MODEL_PICTUREHEADER_H

#include <wx/string.h>

#include <cstdint>

// The pixel size a picture file states in its header, read from a few of
// its first bytes without decoding it, so that a picture far too large to
// decode is known before anything tries.
namespace PictureHeader {

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t Pixels() const { return static_cast<std::uint64_t>(width) * height; }
};

// The size a JPEG, PNG, GIF, BMP, PCX, PNM, XPM or TGA file states, told by
// its content, not its name. False when the path is no plain file (a pipe or a device is
// never opened, nor waited on), cannot be read, or holds none of those
// types with a size of at least one pixel each way.
bool Read(const wxString& path, Size& size);

}  // namespace PictureHeader

#endif
