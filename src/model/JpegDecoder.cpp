#include "model/JpegDecoder.h"

#include <wx/image.h>
#include <wx/stream.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// What a JPEG's scans may cost, in coefficients walked. Measured here
// (libjpeg-turbo 2.1, processor time, a busy machine): a scan that refines
// every coefficient of dense blocks costs about 3.5 ns a coefficient, one
// that refines the DC alone about 25 ns a block, as much as 8
// coefficients. An ordinary progressive picture walks about 5 a pixel in
// its ten scans when its colours are halved each way (4:2:0), 9 when they
// are not (4:4:4, refused by its memory past about 80 MP). So 8 a pixel of
// the largest picture takes every ordinary picture, and the most its scans
// can cost, about 3.4 s, is about what decoding the largest baseline
// picture of dense detail costs.
constexpr std::uint64_t BlockCost = 8;
constexpr std::uint64_t MostWork = PictureCheck::MostPixels * 8;
// Far more than any encoder writes (scan-optimising ones a few dozen): a
// small picture's scans are cheap, but each is a pass of its own.
constexpr std::uint64_t MostScans = 500;
// A baseline picture takes its pixels, three bytes each; a progressive one
// keeps every coefficient until its last scan as well, two bytes each: a
// 4:2:0 picture of 120 MP takes 361 MB of them (its blocks padded), as
// much again as its pixels: it peaks at about 710 MB, against 365 MB for
// the largest baseline picture. That and a little rounding is the most,
// whether its pixels are made at full size or at an eighth, so that one
// reading gives the other's verdict: a 4:4:4 progressive picture is
// refused past about 80 MP.
constexpr std::uint64_t MostBytes = PictureCheck::MostPixels * 6 + (8 << 20);

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The bytes, taken from the stream a buffer at a time. A file cut short
// ends as a whole JPEG ends, as wx's reader ends it, its missing pixels grey.
struct Source {
    jpeg_source_mgr manager;
    wxInputStream* in;
    JOCTET buffer[1 << 16];
};

// The work of the scans begun so far, counted as each begins.
struct Progress {
    jpeg_progress_mgr manager;
    const JpegDecoder::Limits* limits;
    int scansCounted;
    std::uint64_t work;
    bool tooCostly;
};

void Fail(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<Errors*>(jpeg->err)->jump, 1);
}

void Silent(j_common_ptr) {}

void StartSource(j_decompress_ptr) {}

boolean FillBuffer(j_decompress_ptr jpeg)
{
    auto* source = reinterpret_cast<Source*>(jpeg->src);
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = source->in->Read(source->buffer, sizeof source->buffer).LastRead();
    if (source->manager.bytes_in_buffer == 0) {
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        source->manager.bytes_in_buffer = 2;
    }
    return TRUE;
}

void SkipBytes(j_decompress_ptr jpeg, long count)
{
    auto* source = reinterpret_cast<Source*>(jpeg->src);
    while (count > static_cast<long>(source->manager.bytes_in_buffer)) {
        count -= static_cast<long>(source->manager.bytes_in_buffer);
        FillBuffer(jpeg);
    }
    if (count > 0) {
        source->manager.next_input_byte += count;
        source->manager.bytes_in_buffer -= static_cast<size_t>(count);
    }
}

void EndSource(j_decompress_ptr) {}

// What a scan costs: its band of coefficients and a pass in each block it
// holds.
std::uint64_t ScanWork(const jpeg_decompress_struct& jpeg)
{
    const std::uint64_t blocks =
        static_cast<std::uint64_t>(jpeg.MCUs_per_row) * jpeg.MCU_rows_in_scan * static_cast<std::uint64_t>(jpeg.blocks_in_MCU);
    return blocks * (static_cast<std::uint64_t>(jpeg.Se - jpeg.Ss + 1) + BlockCost);
}

// Called before each row of blocks is read, and so as soon as a scan's
// header is read, before its data: a scan past the picture's share is
// refused then.
void WatchScans(j_common_ptr common)
{
    auto* jpeg = reinterpret_cast<j_decompress_ptr>(common);
    auto* progress = reinterpret_cast<Progress*>(jpeg->progress);
    if (jpeg->input_scan_number == progress->scansCounted)
        return;
    progress->scansCounted = jpeg->input_scan_number;
    progress->work += ScanWork(*jpeg);
    if (static_cast<std::uint64_t>(progress->scansCounted) > progress->limits->scans ||
        progress->work > progress->limits->work) {
        progress->tooCostly = true;
        Fail(common);
    }
}

// The coefficients a picture read in several scans keeps, in bytes.
std::uint64_t CoefficientBytes(const jpeg_decompress_struct& jpeg)
{
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&jpeg)))
        return 0;
    std::uint64_t bytes = 0;
    for (int c = 0; c < jpeg.num_components; ++c) {
        const jpeg_component_info& component = jpeg.comp_info[c];
        const std::uint64_t width = component.width_in_blocks + static_cast<std::uint64_t>(component.h_samp_factor);
        const std::uint64_t height = component.height_in_blocks + static_cast<std::uint64_t>(component.v_samp_factor);
        bytes += width * height * DCTSIZE2 * sizeof(JCOEF);
    }
    return bytes;
}

// wx's turning of a CMYK pixel, stored inverted as Adobe writes it, into RGB.
void CmykToRgb(const JSAMPLE* cmyk, unsigned char* rgb)
{
    const int black = cmyk[3];
    for (int i = 0; i < 3; ++i) {
        const int c = 255 - black + black * (255 - cmyk[i]) / 255;
        rgb[i] = static_cast<unsigned char>(c > 255 ? 0 : 255 - c);
    }
}

struct Decoding {
    jpeg_decompress_struct jpeg;
    Errors errors;
    Source source;
    Progress progress;
    PictureCheck::Verdict refusal = PictureCheck::Verdict::NotAPicture;
};

// Everything libjpeg may leave by its error jump lives in `d`, made before
// the jump is set: no object of this frame is left half made.
bool Run(Decoding& d, wxImage& image, bool eighth)
{
    jpeg_decompress_struct& jpeg = d.jpeg;
    if (setjmp(d.errors.jump) != 0)
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg.src = &d.source.manager;
    jpeg.progress = &d.progress.manager;
    jpeg_read_header(&jpeg, TRUE);
    const JpegDecoder::Limits& limits = *d.progress.limits;
    const std::uint64_t pixels = static_cast<std::uint64_t>(jpeg.image_width) * jpeg.image_height;
    if (pixels > limits.pixels) {
        d.refusal = PictureCheck::Verdict::TooManyPixels;
        return false;
    }
    if (jpeg.arith_code)
        return false;
    if (pixels * 3 + CoefficientBytes(jpeg) > limits.bytes) {
        d.refusal = PictureCheck::Verdict::TooCostly;
        return false;
    }
    const bool cmyk = jpeg.out_color_space == JCS_CMYK || jpeg.out_color_space == JCS_YCCK;
    jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    if (eighth)
        jpeg.scale_denom = 8;
    jpeg_start_decompress(&jpeg);
    image.Create(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height), false);
    if (!image.IsOk())
        return false;
    const size_t stride = static_cast<size_t>(jpeg.output_width) * (cmyk ? 4 : 3);
    JSAMPARRAY row =
        (*jpeg.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&jpeg), JPOOL_IMAGE, static_cast<JDIMENSION>(stride), 1);
    unsigned char* out = image.GetData();
    while (jpeg.output_scanline < jpeg.output_height) {
        jpeg_read_scanlines(&jpeg, row, 1);
        if (!cmyk) {
            std::copy(row[0], row[0] + stride, out);
            out += stride;
            continue;
        }
        for (size_t x = 0; x < jpeg.output_width; ++x, out += 3)
            CmykToRgb(row[0] + 4 * x, out);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

}  // namespace

JpegDecoder::Limits JpegDecoder::Largest()
{
    return {PictureCheck::MostPixels, MostBytes, MostWork, MostScans};
}

PictureCheck::Verdict JpegDecoder::Decode(wxInputStream& in, wxImage& image, bool eighth, const Limits& limits)
{
    Decoding d{};
    d.jpeg.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = Fail;
    d.errors.manager.output_message = Silent;
    d.source.in = &in;
    d.source.manager.init_source = StartSource;
    d.source.manager.fill_input_buffer = FillBuffer;
    d.source.manager.skip_input_data = SkipBytes;
    d.source.manager.resync_to_restart = jpeg_resync_to_restart;
    d.source.manager.term_source = EndSource;
    d.progress.manager.progress_monitor = WatchScans;
    d.progress.limits = &limits;
    image.Destroy();
    const bool read = Run(d, image, eighth);
    jpeg_destroy_decompress(&d.jpeg);
    if (read)
        return PictureCheck::Verdict::Fine;
    image.Destroy();
    return d.progress.tooCostly ? PictureCheck::Verdict::TooCostly : d.refusal;
}
