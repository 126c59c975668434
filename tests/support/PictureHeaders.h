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
// frames are each `frameWidth` x `frameHeight`, each with a few bytes of
// data: a file of a few dozen bytes.
inline std::string GifClaiming(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t frameWidth,
                               std::uint32_t frameHeight, int frames = 1)
{
    using namespace PictureBytes;
    std::string gif = "GIF89a" + LittleEndian16(screenWidth) + LittleEndian16(screenHeight) + std::string(3, '\0');
    for (int n = 0; n < frames; ++n)
        gif += "," + LittleEndian32(0) + LittleEndian16(frameWidth) + LittleEndian16(frameHeight) +
               std::string("\x00\x02\x02\x4C\x01\x00", 6);
    return gif + ";";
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
