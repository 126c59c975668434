#include "support/HostilePictures.h"

#include "support/PictureHeaders.h"

#include "model/GifDecoder.h"
#include "model/PngDecoder.h"

#include "HostilePictureFiles.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

// The LZW data of 2-bit colours: a clear code before every two pixels (or
// fewer), so that every code stays 3 bits wide.
std::string Lzw(const std::vector<unsigned char>& pixels, size_t pixelsPerClear = 2)
{
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](unsigned code) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            bytes += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % pixelsPerClear == 0)
            put(4);
        put(pixels[i]);
    }
    put(5);
    if (count > 0)
        bytes += static_cast<char>(bits & 0xFF);
    return bytes;
}

std::string SubBlocks(const std::string& data)
{
    std::string blocks;
    for (size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        blocks += static_cast<char>(block.size()) + block;
    }
    return blocks;
}

std::string Deflated(const std::string& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
              static_cast<uLong>(data.size()), 9);
    out.resize(size);
    return out;
}

// A PNG's rows as stored: each pass's rows (one pass when not interlaced),
// each led by its filter byte (none), of samples that run through every
// value a sample may have.
std::string PngRows(std::uint32_t width, std::uint32_t height, const HostilePictures::PngLook& look)
{
    static const int channelsOf[] = {1, 0, 3, 1, 2, 0, 4};
    const int channels = channelsOf[look.colour];
    const std::uint32_t most = look.colour == 3 ? 3 : (1u << look.depth) - 1;
    std::string rows;
    for (int pass = 0; pass < (look.interlaced ? 7 : 1); ++pass) {
        const std::uint32_t columns = look.interlaced ? PNG_PASS_COLS(width, pass) : width;
        const std::uint32_t passRows = look.interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns == 0)
            continue;
        for (std::uint32_t r = 0; r < passRows; ++r) {
            const std::uint32_t y = look.interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r;
            std::string bits(1, '\0');
            std::uint32_t pending = 0;
            int count = 0;
            for (std::uint32_t c = 0; c < columns; ++c)
                for (int channel = 0; channel < channels; ++channel) {
                    const std::uint32_t x = look.interlaced ? PNG_COL_FROM_PASS_COL(c, pass) : c;
                    const std::uint32_t value = x * 37 + y * 11 + static_cast<std::uint32_t>(channel) * 70;
                    const bool alpha = channel == channels - 1 && (look.colour == 4 || look.colour == 6);
                    const std::uint32_t sample = look.opaque && alpha ? most
                                                 : look.zeros           ? 0
                                                                        : (look.depth == 16 ? value * 257 + x : value) % (most + 1);
                    pending = pending << look.depth | sample;
                    count += look.depth;
                    while (count >= 8) {
                        bits += static_cast<char>(pending >> (count - 8));
                        count -= 8;
                    }
                }
            if (count > 0)
                bits += static_cast<char>(pending << (8 - count));
            rows += bits;
        }
    }
    return rows;
}

}  // namespace

namespace {

std::string PngHeader(std::uint32_t width, std::uint32_t height, const HostilePictures::PngLook& look)
{
    using namespace PictureBytes;
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           PngChunk("IHDR", BigEndian32(width) + BigEndian32(height) +
                                std::string{static_cast<char>(look.depth), static_cast<char>(look.colour), 0, 0,
                                            static_cast<char>(look.interlaced ? 1 : 0)});
}

}  // namespace

std::string HostilePictures::PngClaim(std::uint32_t width, std::uint32_t height, const PngLook& look)
{
    using namespace PictureBytes;
    return PngHeader(width, height, look) + PngChunk("IDAT", Deflated(std::string(64, '\0'))) + PngChunk("IEND", "");
}

std::string HostilePictures::Png(std::uint32_t width, std::uint32_t height, const PngLook& look,
                                 const std::string& before, const std::string& after)
{
    using namespace PictureBytes;
    std::string png = PngHeader(width, height, look) + before;
    if (look.colour == 3)
        png += PngChunk("PLTE", std::string("\xFF\x00\xFF\x0A\x14\x1E\xC8\x64\x00\x00\x00\xFF", 12));
    if (look.transparent && look.colour == 3)
        png += PngChunk("tRNS", std::string("\x00\x80", 2));
    if (look.transparent && look.colour == 0)
        png += PngChunk("tRNS", BigEndian32(5).substr(2));
    if (look.transparent && look.colour == 2)
        png += PngChunk("tRNS", BigEndian32(0).substr(2) + BigEndian32(37).substr(2) + BigEndian32(70).substr(2));
    return png + PngChunk("IDAT", Deflated(PngRows(width, height, look))) + after + PngChunk("IEND", "");
}

std::string HostilePictures::PngZeroText(size_t bytes)
{
    return PictureBytes::PngChunk("zTXt", std::string("Comment\0\0", 9) + Deflated(std::string(bytes, '\0')));
}

std::string HostilePictures::GifFrame(std::uint16_t width, std::uint16_t height, const std::string& after,
                                      bool interlaced, int pixelsPerClear)
{
    using namespace PictureBytes;
    std::vector<unsigned char> pixels;
    static const int order[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    std::vector<int> rows;
    for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass)
        for (int y = interlaced ? order[pass] : 0; y < height; y += interlaced ? step[pass] : 1)
            rows.push_back(y);
    for (const int y : rows)
        for (int x = 0; x < width; ++x)
            pixels.push_back(static_cast<unsigned char>((x + y) % 4));
    return "," + LittleEndian32(0) + LittleEndian16(width) + LittleEndian16(height) +
           std::string(1, interlaced ? '\x40' : '\0') + "\x02" +
           SubBlocks(Lzw(pixels, static_cast<size_t>(std::max(pixelsPerClear, 1)))) + after + std::string(1, '\0');
}

std::string HostilePictures::Gif(const std::string& blocks)
{
    using namespace PictureBytes;
    return "GIF89a" + LittleEndian16(64) + LittleEndian16(64) + std::string("\x81\x00\x00", 3) +
           std::string("\x00\x00\x00\xFF\x00\x00\xFF\x00\xFF\x00\x00\xFF", 12) + blocks + ";";
}

std::string HostilePictures::GifTiming(int transparent, const std::string& after)
{
    const char flags = transparent >= 0 ? 1 : 0;
    return std::string("!\xF9\x04", 3) + flags + std::string("\x0A\x00", 2) +
           static_cast<char>(transparent >= 0 ? transparent : 0) + after + std::string(1, '\0');
}

std::string HostilePictures::FramesAsSubBlocks(int count, std::uint16_t side)
{
    std::string frames;
    for (int n = 0; n < count; ++n)
        frames += GifClaiming(1, 1, side, side).substr(13, 15);
    return SubBlocks(frames);
}

std::string HostilePictures::EmptyExtensions(int count)
{
    std::string extensions;
    for (int n = 0; n < count; ++n)
        extensions += std::string("!\x01\x00", 3);
    return extensions;
}

std::string HostilePictures::GifComment(size_t bytes)
{
    return std::string("!\xFE", 2) + SubBlocks(std::string(bytes, 'c')) + std::string(1, '\0');
}

std::string HostilePictures::GifPadding(size_t bytes)
{
    return SubBlocks(std::string(bytes, '\0'));
}

std::string HostilePictures::GifClearFlood(size_t bytes, int codeSize)
{
    using namespace PictureBytes;
    // Clear codes fill whole bytes when as many are written as a byte has
    // bits, then one more, the pixel and the end.
    const unsigned width = static_cast<unsigned>(codeSize) + 1, clear = 1u << codeSize;
    std::string data;
    std::uint32_t bits = 0;
    unsigned count = 0;
    const auto put = [&](unsigned code) {
        bits |= code << count;
        count += width;
        while (count >= 8) {
            data += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    while (data.size() < bytes)
        for (unsigned n = 0; n < 8; ++n)
            put(clear);
    for (const unsigned code : {clear, 0u, clear + 1})
        put(code);
    if (count > 0)
        data += static_cast<char>(bits & 0xFF);
    return "," + LittleEndian32(0) + LittleEndian16(1) + LittleEndian16(1) + std::string(1, '\0') +
           static_cast<char>(codeSize) + SubBlocks(data) + std::string(1, '\0');
}

std::string HostilePictures::Jpeg(int width, int height, bool progressive, int repeats, bool cmyk)
{
    JpegCoding coding;
    coding.progressive = progressive;
    coding.repeats = repeats;
    coding.cmyk = cmyk;
    return Jpeg(width, height, coding);
}

std::string HostilePictures::Jpeg(int width, int height, const JpegCoding& coding)
{
    HostilePictureFiles::JpegShape shape;
    shape.width = width;
    shape.height = height;
    shape.progressive = coding.progressive;
    shape.cmyk = coding.cmyk;
    shape.arithmetic = coding.arithmetic;
    shape.grey = coding.grey;
    shape.fullChroma = coding.fullChroma;
    shape.dcRefinedLast = coding.dcRefinedLast;
    return HostilePictureFiles::JpegBytes(shape, coding.repeats);
}

// The fields in order: progressive, repeats, cmyk, arithmetic, grey,
// fullChroma, dcRefinedLast.
HostilePictures::JpegCoding HostilePictures::ArithmeticReplay(int repeats)
{
    return {true, repeats, false, true};
}

HostilePictures::JpegCoding HostilePictures::ArithmeticCmyk()
{
    return {false, 0, true, true};
}

HostilePictures::JpegCoding HostilePictures::DcRefinementReplay(int repeats)
{
    return {false, repeats, false, false, false, false, true};
}

HostilePictures::JpegCoding HostilePictures::FullChromaProgressive()
{
    return {true, 0, false, false, false, true};
}

std::string HostilePictures::Xpm(int width, int height)
{
    std::string rows[2];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x)
            rows[y] += (x + y) % 2 == 0 ? 'a' : 'b';
    std::string xpm = "/* XPM */\nstatic const char* p[] = {\n\"" + std::to_string(width) + " " + std::to_string(height) +
                      " 2 1\",\n\"a c #FF0000\",\n\"b c #0000FF\",\n";
    xpm.reserve(xpm.size() + static_cast<size_t>(width + 4) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        xpm += '"' + rows[y % 2] + (y + 1 < height ? "\",\n" : "\"};\n");
    return xpm;
}

std::string HostilePictures::TextPnm(char kind, int width, int height)
{
    std::string row;
    for (int i = 0; i < width * (kind == '3' ? 3 : 1); ++i)
        row += std::to_string(i % 256) + " ";
    row += "\n";
    std::string pnm = std::string("P") + kind + "\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    pnm.reserve(pnm.size() + row.size() * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        pnm += row;
    return pnm;
}

std::vector<HostilePictures::Refused> HostilePictures::RefusedPictures()
{
    using Verdict = PictureCheck::Verdict;
    return {
        {"a GIF of endless empty extensions before its frame",
         Gif(EmptyExtensions(GifDecoder::MostExtensionsBeforeTheFrame + 1) + GifFrame(5, 3)),
         Verdict::TooCostly, "gif"},
        {"a GIF of stray bytes between its blocks", Gif(std::string(4096, '\x07') + GifFrame(5, 3)),
         Verdict::NotAPicture, "gif"},
        {"a progressive JPEG of a scan repeated a thousand times", Jpeg(64, 48, true, 1000), Verdict::TooCostly, "jpg"},
        {"a progressive arithmetic-coded JPEG, its refinement scan replayed", Jpeg(64, 48, ArithmeticReplay(1000)),
         Verdict::NotAPicture, "jpg"},
        {"a sequential arithmetic-coded CMYK JPEG", Jpeg(64, 48, ArithmeticCmyk()), Verdict::NotAPicture, "jpg"},
        {"a progressive JPEG, the refinement of its DC replayed", Jpeg(64, 48, DcRefinementReplay(1000)),
         Verdict::TooCostly, "jpg"},
        {"an XPM of 4000 x 3000 (12 MB)", Xpm(4000, 3000), Verdict::TooCostly, "xpm"},
        {"a text PPM of 2000 x 2000 (43 MB)", TextPnm('3', 2000, 2000), Verdict::TooCostly,
         "pnm"},
        {"a GIF of a pixel whose data is 512 KB of clear codes", Gif(GifClearFlood(512 << 10)), Verdict::TooCostly, "gif"},
        {"a GIF of a pixel whose data is 512 KB of 2-bit clear codes", Gif(GifClearFlood(512 << 10, 1)),
         Verdict::TooCostly, "gif"},
        {"a GIF of a pixel whose data goes on for 512 KB after it", Gif(GifFrame(1, 1, GifPadding(512 << 10))),
         Verdict::TooCostly, "gif"},
        {"a PNG of a pixel a row, more rows than any picture has", Png(1, PngDecoder::MostSide + 1, {0, 1, false, false, true}),
         Verdict::TooCostly, "png"},
        {"a 16-bit RGBA interlaced PNG of 8000 x 8000", PngClaim(8000, 8000, {6, 16, true}), Verdict::TooCostly, "png"},
    };
}
