#ifndef QUENVAR_TESTS_PICTUREHEADERS_H
#define QUENVAR_TESTS_PICTUREHEADERS_H

#include <cstdint>
#include <string>

// A PNG that states `width` x `height` pixels in a file of a few dozen
// bytes: its header and an empty end, so that a test can offer a picture
// far too large to decode without making one.
inline std::string PngClaiming(std::uint32_t width, std::uint32_t height)
{
    const auto crc = [](const std::string& bytes) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (const unsigned char byte : bytes) {
            c ^= byte;
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc(type + data));
    };
    // 8-bit RGB, deflate, no interlace.
    const std::string header = be32(width) + be32(height) + std::string("\x08\x02\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IEND", "");
}

#endif
