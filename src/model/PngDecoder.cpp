#include "model/PngDecoder.h"

#include <wx/image.h>
#include <wx/palette.h>
#include <wx/stream.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <png.h>

namespace {

// What a decode holds at its peak: the picture's pixels, its alpha channel,
// the row libpng makes and the two it reads from (a stored row is at most
// eight bytes a pixel, and a little beside). Even the largest stays within
// twice what the largest JPEG's decode holds (its pixels, 3 bytes each).
constexpr std::uint64_t PeakBytes = PictureCheck::MostPixels * 4 + 3 * (8 * std::uint64_t{PngDecoder::MostSide} + 64);
static_assert(PeakBytes <= 2 * 3 * PictureCheck::MostPixels);
// Only the header, palette and transparency chunks are kept, each far
// smaller than this.
constexpr png_alloc_size_t MostChunkBytes = 1 << 16;

// The bytes, taken from the stream a buffer at a time: libpng asks for a
// chunk's header, its data and its check in turn.
struct Source {
    wxInputStream* in;
    size_t at = 0;
    size_t end = 0;
    png_byte buffer[1 << 16];
};

// Everything libpng may leave by its error jump lives here, made before
// the jump is set, and is let go by Decode after it: no object of Run's
// frame is left half made.
struct Decoding {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::jmp_buf jump;
    Source source;
    PictureCheck::Verdict refusal = PictureCheck::Verdict::NotAPicture;
    png_bytep row = nullptr;
    unsigned char* rgb = nullptr;
    unsigned char* alpha = nullptr;
};

void Fail(png_structp png, png_const_charp)
{
    std::longjmp(static_cast<Decoding*>(png_get_error_ptr(png))->jump, 1);
}

void Silent(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t count)
{
    Source& source = static_cast<Decoding*>(png_get_io_ptr(png))->source;
    while (count > 0) {
        if (source.at == source.end) {
            source.at = 0;
            source.end = source.in->Read(source.buffer, sizeof source.buffer).LastRead();
            if (source.end == 0)
                png_error(png, "cut short");
        }
        const size_t step = std::min(source.end - source.at, count);
        std::memcpy(out, source.buffer + source.at, step);
        source.at += step;
        out += step;
        count -= step;
    }
}

// wx's reader gives a palette picture its palette.
void KeepPalette(png_structp png, png_infop info, wxImage& image)
{
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count) == 0 || count <= 0)
        return;
    unsigned char red[256], green[256], blue[256];
    count = std::min(count, 256);
    for (int i = 0; i < count; ++i) {
        red[i] = colours[i].red;
        green[i] = colours[i].green;
        blue[i] = colours[i].blue;
    }
    image.SetPalette(wxPalette(count, red, green, blue));
}

// A row of `columns` pixels of `channels` samples put at every `step`th
// pixel of the picture's row from `first` on. Returns the alpha samples
// ANDed, 255 when every pixel is opaque.
unsigned PlaceRow(const png_byte* in, size_t columns, int channels, unsigned char* rgb, unsigned char* alpha,
                  size_t first, size_t step)
{
    unsigned opaque = 255;
    rgb += 3 * first;
    if (channels == 3) {
        for (size_t c = 0; c < columns; ++c, in += 3, rgb += 3 * step) {
            rgb[0] = in[0];
            rgb[1] = in[1];
            rgb[2] = in[2];
        }
        return opaque;
    }
    alpha += first;
    for (size_t c = 0; c < columns; ++c, in += 4, rgb += 3 * step, alpha += step) {
        rgb[0] = in[0];
        rgb[1] = in[1];
        rgb[2] = in[2];
        *alpha = in[3];
        opaque &= in[3];
    }
    return opaque;
}

// The rows of each pass (a picture not interlaced is one pass of all of
// them), each put at its pixels as it is read; one of RGB goes straight to
// its place. Whether a pixel is not opaque is told as they go.
bool ReadRows(Decoding& d, png_uint_32 width, png_uint_32 height, int channels, bool interlaced)
{
    const size_t stride = static_cast<size_t>(width);
    unsigned opaque = 255;
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns == 0)
            continue;
        const size_t first = interlaced ? PNG_PASS_START_COL(pass) : 0;
        const size_t step = interlaced ? size_t{1} << PNG_PASS_COL_SHIFT(pass) : 1;
        for (png_uint_32 r = 0; r < rows; ++r) {
            const size_t y = interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r;
            unsigned char* rgb = d.rgb != nullptr ? d.rgb + 3 * y * stride : nullptr;
            if (rgb != nullptr && !interlaced && channels == 3) {
                png_read_row(d.png, rgb, nullptr);
                continue;
            }
            png_read_row(d.png, d.row, nullptr);
            if (rgb != nullptr)
                opaque &= PlaceRow(d.row, columns, channels, rgb, d.alpha != nullptr ? d.alpha + y * stride : nullptr,
                                   first, step);
        }
    }
    return opaque != 255;
}

bool Run(Decoding& d, wxImage& image, bool pixelsWanted)
{
    png_structp png = d.png;
    png_infop info = d.info;
    if (setjmp(d.jump) != 0)
        return false;
    png_set_read_fn(png, &d, ReadBytes);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(png, MostChunkBytes);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (static_cast<std::uint64_t>(width) * height > PictureCheck::MostPixels) {
        d.refusal = PictureCheck::Verdict::TooManyPixels;
        return false;
    }
    if (width > PngDecoder::MostSide || height > PngDecoder::MostSide) {
        d.refusal = PictureCheck::Verdict::TooCostly;
        return false;
    }
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const std::uint64_t stored = static_cast<std::uint64_t>(height) * (png_get_rowbytes(png, info) + 1);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_strip_16(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    const bool placedApart = interlaced || channels == 4;
    if (stored + (placedApart ? static_cast<std::uint64_t>(width) * height : 0) > PngDecoder::MostWork) {
        d.refusal = PictureCheck::Verdict::TooCostly;
        return false;
    }
    const size_t madeRow = png_get_rowbytes(png, info);
    if (channels != 3 && channels != 4)
        return false;
    const size_t pixels = static_cast<size_t>(width) * height;
    d.row = static_cast<png_bytep>(std::malloc(madeRow));
    if (pixelsWanted) {
        d.rgb = static_cast<unsigned char*>(std::malloc(pixels * 3));
        d.alpha = channels == 4 ? static_cast<unsigned char*>(std::malloc(pixels)) : nullptr;
    }
    if (d.row == nullptr || (pixelsWanted && (d.rgb == nullptr || (channels == 4 && d.alpha == nullptr))))
        return false;
    const bool seeThrough = ReadRows(d, width, height, channels, interlaced);
    if (!pixelsWanted)
        return true;
    image.SetData(d.rgb, static_cast<int>(width), static_cast<int>(height));
    d.rgb = nullptr;
    if (seeThrough) {
        image.SetAlpha(d.alpha);
        d.alpha = nullptr;
    }
    KeepPalette(png, info, image);
    return true;
}

}  // namespace

PictureCheck::Verdict PngDecoder::Decode(wxInputStream& in, wxImage& image, bool pixelsWanted)
{
    image.Destroy();
    auto d = std::make_unique<Decoding>();
    d->source.in = &in;
    d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, d.get(), Fail, Silent);
    d->info = d->png != nullptr ? png_create_info_struct(d->png) : nullptr;
    const bool read = d->info != nullptr && Run(*d, image, pixelsWanted);
    png_destroy_read_struct(&d->png, &d->info, nullptr);
    std::free(d->row);
    std::free(d->rgb);
    std::free(d->alpha);
    if (read)
        return PictureCheck::Verdict::Fine;
    image.Destroy();
    return d->refusal;
}
