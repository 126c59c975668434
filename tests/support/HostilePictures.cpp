#include "support/HostilePictures.h"

#include "support/PictureHeaders.h"

#include "model/GifDecoder.h"

#include "HostilePictureFiles.h"

#include <cstdio>
#include <vector>

namespace {

// The LZW data of 2-bit colours: a clear code before every two pixels, so
// that every code stays 3 bits wide.
std::string Lzw(const std::vector<unsigned char>& pixels)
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
        if (i % 2 == 0)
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

}  // namespace

std::string HostilePictures::GifFrame(std::uint16_t width, std::uint16_t height, const std::string& after,
                                      bool interlaced)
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
           std::string(1, interlaced ? '\x40' : '\0') + "\x02" + SubBlocks(Lzw(pixels)) + after + std::string(1, '\0');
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

std::string HostilePictures::Jpeg(int width, int height, bool progressive, int repeats, bool cmyk)
{
    HostilePictureFiles::JpegShape shape;
    shape.width = width;
    shape.height = height;
    shape.progressive = progressive;
    shape.cmyk = cmyk;
    return HostilePictureFiles::JpegBytes(shape, repeats);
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
         Verdict::TooCostly, EntrySaveFailure::PictureTooCostly, "gif"},
        {"a GIF of stray bytes between its blocks", Gif(std::string(4096, '\x07') + GifFrame(5, 3)),
         Verdict::NotAPicture, EntrySaveFailure::NotAPicture, "gif"},
        {"a progressive JPEG of a scan repeated a thousand times", Jpeg(64, 48, true, 1000), Verdict::TooCostly,
         EntrySaveFailure::PictureTooCostly, "jpg"},
        {"an XPM of 4000 x 3000 (12 MB)", Xpm(4000, 3000), Verdict::TooCostly, EntrySaveFailure::PictureTooCostly, "xpm"},
        {"a text PPM of 2000 x 2000 (43 MB)", TextPnm('3', 2000, 2000), Verdict::TooCostly, EntrySaveFailure::PictureTooCostly,
         "pnm"},
    };
}
