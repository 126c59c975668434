/*
 * Decodes grey and colour PNM pictures (P2, P3, P5 and P6) from a stream into an RGB wxImage.
 * Decode reads the kind, then the width, height and maximum through ReadNumber, and checks them
 * before any pixels are allocated. Text samples come through ReadNumber too, binary ones a byte or
 * two at a time. The caller's image is assigned only after the last sample, so a refused picture
 * leaves it as it was.
 */
#include "model/PnmDecoder.h"

#include <wx/image.h>
#include <wx/stream.h>

#include <cstdint>

namespace {

bool IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The next number of the header or of a text raster, after blanks and
// comments; false at the end, at anything else, or past `most`.
bool ReadNumber(wxInputStream& in, std::uint32_t most, std::uint32_t& number)
{
    int c = in.GetC();
    while (c != wxEOF && (IsBlank(c) || c == '#')) {
        if (c == '#')
            while (c != wxEOF && c != '\n' && c != '\r')
                c = in.GetC();
        c = in.GetC();
    }
    if (c == wxEOF || c < '0' || c > '9')
        return false;
    std::uint64_t value = 0;
    while (c != wxEOF && c >= '0' && c <= '9') {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked at each digit, so the value never grows past ten times the limit and a little,
        // and a long run of digits cannot overflow it.
        if (value > most)
            return false;
        c = in.GetC();
    }
    // The one blank after a binary header's maximum is the last header byte.
    if (c == '#')
        while (c != wxEOF && c != '\n' && c != '\r')
            c = in.GetC();
    else if (c != wxEOF && !IsBlank(c))
        return false;
    number = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

PictureCheck::Verdict PnmDecoder::Decode(wxInputStream& in, wxImage& image)
{
    using Verdict = PictureCheck::Verdict;
    if (in.GetC() != 'P')
        return Verdict::NotAPicture;
    const int kind = in.GetC();
    if (kind != '2' && kind != '3' && kind != '5' && kind != '6')
        return Verdict::NotAPicture;
    const bool text = kind == '2' || kind == '3';
    const bool colour = kind == '3' || kind == '6';
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t most = 0;
    if (!ReadNumber(in, UINT32_MAX, width) || !ReadNumber(in, UINT32_MAX, height) || !ReadNumber(in, 65535, most) ||
        width == 0 || height == 0 || most == 0)
        return Verdict::NotAPicture;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
    if (pixels > PictureCheck::MostPixels)
        return Verdict::TooManyPixels;
    // Both sides are at least 1 and their product is within MostPixels, so each fits an int. The
    // pixels are not cleared, since the loop below writes every one.
    wxImage made(static_cast<int>(width), static_cast<int>(height), false);
    if (!made.IsOk())
        return Verdict::NotAPicture;
    unsigned char* out = made.GetData();
    const int samplesPerPixel = colour ? 3 : 1;
    const bool wide = most > 255;
    for (std::uint64_t p = 0; p < pixels; ++p) {
        unsigned char pixel[3];
        for (int s = 0; s < samplesPerPixel; ++s) {
            std::uint32_t sample = 0;
            if (text) {
                if (!ReadNumber(in, most, sample))
                    return Verdict::NotAPicture;
            } else {
                // Two-byte samples come high byte first; for one-byte samples the high part is 0,
                // so both share the sum below.
                const int high = wide ? in.GetC() : 0;
                const int low = in.GetC();
                if (high == wxEOF || low == wxEOF)
                    return Verdict::NotAPicture;
                sample = static_cast<std::uint32_t>(high) << 8 | static_cast<std::uint32_t>(low);
                if (sample > most)
                    return Verdict::NotAPicture;
            }
            // Scaled to 0..255 and rounded to the nearest: 50 of 100 gives (12750 + 50) / 100 =
            // 128. As no sample is above the maximum, the result never passes 255, and even 65535
            // * 255 fits 32 bits.
            pixel[s] = static_cast<unsigned char>((sample * 255 + most / 2) / most);
        }
        // A grey picture's one sample fills red, green and blue alike.
        for (int c = 0; c < 3; ++c)
            *out++ = pixel[colour ? c : 0];
    }
    image = made;
    return Verdict::Fine;
}
