#ifndef QUENVAR_TESTS_PICTUREHEADERS_H
#define QUENVAR_TESTS_PICTUREHEADERS_H

#include <cstdint>
#include <string>

namespace PictureBytes {

inline std::string BigEndian32(std::uint32_t v)
{
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

inline std::string LittleEndian16(std::uint32_t v)
{
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
}

inline std::string LittleEndian32(std::uint32_t v)
{
    return LittleEndian16(v) + LittleEndian16(v >> 16);
}

inline std::string PngChunk(const std::string& type, const std::string& data)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const unsigned char byte : type + data) {
        c ^= byte;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian32(c ^ 0xFFFFFFFFu);
}

// The signature and header of a PNG of 8-bit pixels of `colour` type.
inline std::string PngStart(std::uint32_t width, std::uint32_t height, char colour)
{
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           PngChunk("IHDR", BigEndian32(width) + BigEndian32(height) + std::string{8, colour, 0, 0, 0});
}

}  // namespace PictureBytes

// A PNG that states `width` x `height` pixels in a file of a few dozen
// bytes: its header and an empty end, so that a test can offer a picture
// far too large to decode without making one.
inline std::string PngClaiming(std::uint32_t width, std::uint32_t height)
{
    // 8-bit RGB, deflate, no interlace.
    return PictureBytes::PngStart(width, height, 2) + PictureBytes::PngChunk("IEND", "");
}

// A whole grey PNG of `width` x `height` (each side under 250) that its
// decoder reads: its rows stored uncompressed.
inline std::string PngPicture(std::uint32_t width, std::uint32_t height)
{
    using namespace PictureBytes;
    const std::string rows(static_cast<size_t>(width + 1) * height, '\0');  // filter 0, black
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : rows) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    const auto length = static_cast<std::uint32_t>(rows.size());
    const std::string zlib = std::string("\x78\x01\x01", 3) + LittleEndian16(length) + LittleEndian16(~length) + rows +
                             BigEndian32((b << 16) | a);
    return PngStart(width, height, 0) + PngChunk("IDAT", zlib) + PngChunk("IEND", "");
}

// A GIF whose screen is `screenWidth` x `screenHeight` and whose `frames`
// frames are each `frameWidth` x `frameHeight`, each with the data of one
// pixel: a file of a few dozen bytes, 15 bytes a frame. With
// `ownColours` each frame carries its own table of 256 greys.
inline std::string GifClaiming(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t frameWidth,
                               std::uint32_t frameHeight, int frames = 1, bool ownColours = false)
{
    using namespace PictureBytes;
    std::string greys;
    for (int grey = 0; ownColours && grey < 256; ++grey)
        greys += std::string(3, static_cast<char>(grey));
    const std::string frame = "," + LittleEndian32(0) + LittleEndian16(frameWidth) + LittleEndian16(frameHeight) +
                              (ownColours ? "\x87" + greys : std::string(1, '\0')) +
                              std::string("\x02\x02\x4C\x01\x00", 5);
    std::string gif = "GIF89a" + LittleEndian16(screenWidth) + LittleEndian16(screenHeight) + std::string(3, '\0');
    gif.reserve(gif.size() + frame.size() * static_cast<size_t>(frames) + 1);
    for (int n = 0; n < frames; ++n)
        gif += frame;
    return gif + ";";
}

// The headers of a JPEG of `width` x `height` whose Huffman table stands
// before its frame header, as some encoders write them: the table's counts
// (0, 1, 5, 1, ...) read as a frame header would state 1281 x 1.
inline std::string JpegClaimingAfterItsTable(std::uint16_t width, std::uint16_t height)
{
    using namespace PictureBytes;
    const std::string table = std::string("\xFF\xC4\x00\x1F\x00", 5) +
                              std::string("\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00", 16) +
                              std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B", 12);
    const std::string frame = std::string("\xFF\xC0\x00\x11\x08", 5) + BigEndian32(height).substr(2) +
                              BigEndian32(width).substr(2) +
                              std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xFF\xD8", 2) + table + frame + std::string("\xFF\xD9", 2);
}

// An icon file (`kind` 1) or a cursor file (2) holding one picture, a PNG,
// whose stated length makes its directory also read as a TGA's header.
inline std::string IconHolding(const std::string& png, char kind)
{
    using namespace PictureBytes;
    const std::string directory = std::string{0, 0, kind, 0} + LittleEndian16(1);
    const std::string entry = std::string(4, '\0') + LittleEndian16(1) + LittleEndian16(32) +
                              LittleEndian32(0x00200100) + LittleEndian32(22);
    return directory + entry + png;
}

#endif
