/*
 * Turns a picture file into a decoded wxImage, and describes that image in a fixed header that can
 * be read back. HeaderOf writes the header and ShapeOf reads it, so the two must keep the same
 * offsets and flags. ShapeOf does not look at the mark: a caller unsure of its bytes asks IsMarked
 * first.
 */
#include "model/PictureStill.h"

#include "model/StillImageHandler.h"
#include "model/StillImageStream.h"

#include <wx/image.h>

#include <cstring>

namespace {

constexpr unsigned char Mark[8] = {0x89, 'Q', 'V', 'S', 'T', 'I', 'L', 'L'};
constexpr std::size_t FlagsAt = 16;
constexpr std::size_t MaskAt = 17;

void PutLe32(unsigned char* at, unsigned value)
{
    // Shifts, not a copy of the integer, keep the byte order the same on every machine: 300
    // becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned Le32(const unsigned char* at)
{
    // The top byte is made unsigned before its shift, since 0x80 or more shifted by 24 would not
    // fit an int.
    return at[0] | at[1] << 8 | at[2] << 16 | static_cast<unsigned>(at[3]) << 24;
}

}  // namespace

PictureCheck::Verdict PictureStill::Make(const wxString& path, wxImage& still)
{
    const PictureCheck::Verdict verdict = PictureCheck::Decode(path, still);
    if (verdict != PictureCheck::Verdict::Fine)
        still = wxImage();
    return verdict;
}

PictureStill::Header PictureStill::HeaderOf(const wxImage& still)
{
    // Zeroed first, so a still without a mask has a mask colour of 0, 0, 0.
    Header header{};
    std::memcpy(header.data(), Mark, sizeof Mark);
    PutLe32(&header[8], static_cast<unsigned>(still.GetWidth()));
    PutLe32(&header[12], static_cast<unsigned>(still.GetHeight()));
    header[FlagsAt] = (still.HasAlpha() ? HasAlpha : 0) | (still.HasMask() ? HasMask : 0);
    if (still.HasMask()) {
        header[MaskAt] = still.GetMaskRed();
        header[MaskAt + 1] = still.GetMaskGreen();
        header[MaskAt + 2] = still.GetMaskBlue();
    }
    return header;
}

bool PictureStill::IsMarked(const unsigned char* bytes)
{
    return std::memcmp(bytes, Mark, sizeof Mark) == 0;
}

PictureStill::Shape PictureStill::ShapeOf(const Header& header)
{
    Shape shape;
    const unsigned width = Le32(&header[8]), height = Le32(&header[12]);
    // Past the largest int no wxImage can be made: such a header is no
    // still of ours.
    if (width <= 0x7FFFFFFFu && height <= 0x7FFFFFFFu)
        shape.size = wxSize(static_cast<int>(width), static_cast<int>(height));
    shape.alpha = header[FlagsAt] & HasAlpha;
    shape.mask = header[FlagsAt] & HasMask;
    shape.maskRed = header[MaskAt];
    shape.maskGreen = header[MaskAt + 1];
    shape.maskBlue = header[MaskAt + 2];
    return shape;
}

unsigned long long PictureStill::Shape::BodySize() const
{
    // Widened before multiplying: 40000 by 30000 with alpha is 4,800,000,000 bytes, past 32 bits.
    return static_cast<unsigned long long>(size.x) * static_cast<unsigned long long>(size.y) * (alpha ? 4 : 3);
}

wxInputStream* PictureStill::Stream(const wxImage& still)
{
    return new StillImageStream(still);
}

void PictureStill::InstallReader()
{
    // The lookup by type makes a second call do nothing. The handler list owns the new reader and
    // deletes it.
    if (!wxImage::FindHandler(Type))
        wxImage::InsertHandler(new StillImageHandler);
}
