#include "model/GifDecoder.h"

#include "model/GifFrameData.h"

#include <wx/image.h>
#include <wx/palette.h>
#include <wx/stream.h>

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The bytes, taken from the stream a buffer at a time: the decoder asks
// for a byte or a block at a time. Those of the first frame's data are
// counted as they are handed over, and none is handed once they are more
// than the frame can need.
struct Bytes {
    wxInputStream* in;
    size_t at = 0;
    size_t end = 0;
    GifByteType last = 0;  // the last byte handed over
    std::unique_ptr<GifFrameData> frame;
    GifByteType buffer[1 << 16];
};

int Read(GifFileType* gif, GifByteType* out, int count)
{
    auto* bytes = static_cast<Bytes*>(gif->UserData);
    int given = 0;
    while (given < count) {
        if (bytes->at == bytes->end) {
            bytes->at = 0;
            bytes->end = bytes->in->Read(bytes->buffer, sizeof bytes->buffer).LastRead();
            if (bytes->end == 0)
                break;
        }
        const size_t step = std::min(bytes->end - bytes->at, static_cast<size_t>(count - given));
        std::memcpy(out + given, bytes->buffer + bytes->at, step);
        if (bytes->frame && !bytes->frame->Take(out + given, step))
            return given;
        bytes->at += step;
        given += static_cast<int>(step);
        bytes->last = out[given - 1];
    }
    return given;
}

struct Closing {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, Closing>;

// The colours as wx's reader gives them: 256 entries, those the frame's
// table (or the screen's) does not fill black; with a transparent index,
// that entry magenta and any other magenta one a step off it, so that the
// mask colour masks that index alone.
struct Palette {
    unsigned char rgb[256][3] = {};
    int count = 0;
};

Palette ColoursOf(const GifFileType& gif, int transparent)
{
    Palette palette;
    const ColorMapObject* map = gif.Image.ColorMap != nullptr ? gif.Image.ColorMap : gif.SColorMap;
    if (map != nullptr) {
        palette.count = std::min(map->ColorCount, 256);
        for (int i = 0; i < palette.count; ++i) {
            palette.rgb[i][0] = map->Colors[i].Red;
            palette.rgb[i][1] = map->Colors[i].Green;
            palette.rgb[i][2] = map->Colors[i].Blue;
        }
    }
    if (transparent >= 0) {
        for (int i = 0; i < palette.count; ++i)
            if (palette.rgb[i][0] == 255 && palette.rgb[i][1] == 0 && palette.rgb[i][2] == 255)
                palette.rgb[i][2] = 254;
        palette.rgb[transparent][0] = 255;
        palette.rgb[transparent][1] = 0;
        palette.rgb[transparent][2] = 255;
    }
    return palette;
}

// The frame's rows as they are stored: top to bottom, or an interlaced
// frame's every eighth row first, then the fourths, the halves, the rest.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    static const int first[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = first[pass]; y < height; y += step[pass])
            rows.push_back(y);
    return rows;
}

// The first frame's pixels, its data (begun by the code size just read)
// counted as it is read. A frame whose data ends before its last pixel
// is shown as wx's reader showed it: as far as it goes, the rest in the
// first colour.
PictureCheck::Verdict MakeFrame(GifFileType& gif, int transparent, Bytes& bytes, wxImage& image)
{
    const int width = gif.Image.Width, height = gif.Image.Height;
    if (width <= 0 || height <= 0)
        return PictureCheck::Verdict::NotAPicture;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels > PictureCheck::MostPixels)
        return PictureCheck::Verdict::TooManyPixels;
    bytes.frame = std::make_unique<GifFrameData>(pixels, bytes.last);
    const Palette palette = ColoursOf(gif, transparent);
    image.Create(width, height, false);
    if (!image.IsOk())
        return PictureCheck::Verdict::NotAPicture;
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    bool read = true;
    for (const int y : RowOrder(height, gif.Image.Interlace)) {
        std::fill(line.begin(), line.end(), 0);
        read = read && DGifGetLine(&gif, line.data(), width) == GIF_OK;
        if (bytes.frame->Refused()) {
            image.Destroy();
            return PictureCheck::Verdict::TooCostly;
        }
        unsigned char* out = image.GetData() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        for (const GifPixelType index : line) {
            std::memcpy(out, palette.rgb[index], 3);
            out += 3;
        }
    }
    if (transparent >= 0)
        image.SetMaskColour(255, 0, 255);
    else
        image.SetMask(false);
    unsigned char red[256], green[256], blue[256];
    for (int i = 0; i < 256; ++i) {
        red[i] = palette.rgb[i][0];
        green[i] = palette.rgb[i][1];
        blue[i] = palette.rgb[i][2];
    }
    image.SetPalette(wxPalette(palette.count, red, green, blue));
    return PictureCheck::Verdict::Fine;
}

}  // namespace

PictureCheck::Verdict GifDecoder::Decode(wxInputStream& in, wxImage& image)
{
    image.Destroy();
    auto bytes = std::make_unique<Bytes>();
    bytes->in = &in;
    const Gif gif(DGifOpen(bytes.get(), Read, nullptr));
    if (!gif)
        return PictureCheck::Verdict::NotAPicture;
    // The timing extension before a frame names its transparent colour.
    int transparent = -1;
    for (int extensions = 0; extensions <= MostExtensionsBeforeTheFrame;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
            return PictureCheck::Verdict::NotAPicture;
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(gif.get()) == GIF_OK ? MakeFrame(*gif, transparent, *bytes, image)
                                                         : PictureCheck::Verdict::NotAPicture;
        if (record != EXTENSION_RECORD_TYPE)
            return PictureCheck::Verdict::NotAPicture;
        ++extensions;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK)
            return PictureCheck::Verdict::NotAPicture;
        if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4)
            transparent = (block[1] & 1) != 0 ? block[4] : -1;
        while (block != nullptr)
            if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK)
                return PictureCheck::Verdict::NotAPicture;
    }
    return PictureCheck::Verdict::TooCostly;
}
