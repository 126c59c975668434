#include "model/GifFrameData.h"

#include "model/PictureVerdict.h"

#include <algorithm>

namespace {

// The widest code and the most codes a table holds, as giflib counts them.
constexpr unsigned MostWidth = 12;
constexpr unsigned TableCodes = 1u << MostWidth;
constexpr std::uint64_t AfterTheLastPixel = 1 << 16;

}  // namespace

GifFrameData::GifFrameData(std::uint64_t pixels, unsigned codeSize)
    : pixels_(pixels), codeSize_(std::min(codeSize, MostWidth - 1)), clear_(1u << codeSize_)
{
    Clear();
}

std::uint64_t GifFrameData::MostClears(std::uint64_t pixels)
{
    const std::uint64_t work = PictureCheck::MostPixels + PictureCheck::MostPixels / 2;
    return std::min(pixels + 16, (work - std::min(pixels, PictureCheck::MostPixels)) / ClearCost);
}

std::uint64_t GifFrameData::MostBytes(std::uint64_t pixels)
{
    const std::uint64_t codes = pixels + MostClears(pixels) + 2;
    const std::uint64_t data = (codes * MostWidth + 7) / 8;
    return data + data / 255 + 2 + AfterTheLastPixel;
}

void GifFrameData::Clear()
{
    width_ = codeSize_ + 1;
    widthGrowsAbove_ = 1u << width_;
    running_ = clear_ + 2;
    nextEntry_ = clear_ + 2;
    last_ = -1;
}

std::uint32_t GifFrameData::LengthOf(unsigned code) const
{
    return code > clear_ + 1 && code < nextEntry_ ? lengths_[code] : 1;
}

void GifFrameData::Code(unsigned code)
{
    // giflib counts a code and widens the next ones before it looks at it.
    if (running_ < TableCodes + 1 && ++running_ > widthGrowsAbove_ && width_ < MostWidth) {
        widthGrowsAbove_ <<= 1;
        ++width_;
    }
    if (code == clear_ + 1) {
        codesDone_ = true;
        return;
    }
    if (code == clear_) {
        ++clears_;
        Clear();
        return;
    }
    // A code not yet in the table is the last one's string and its first
    // pixel again when it is the entry about to be made; any other is
    // counted as a pixel, which is never more than giflib makes of it.
    const unsigned entry = running_ - 2;
    std::uint32_t length = LengthOf(code);
    if (code == entry && code >= nextEntry_ && last_ >= 0)
        length = LengthOf(static_cast<unsigned>(last_)) + 1;
    made_ += length;
    if (last_ >= 0 && entry < TableCodes && entry >= nextEntry_) {
        lengths_[entry] = LengthOf(static_cast<unsigned>(last_)) + 1;
        nextEntry_ = entry + 1;
    }
    last_ = static_cast<int>(code);
    codesDone_ = made_ >= pixels_;
}

bool GifFrameData::Take(const unsigned char* bytes, size_t count)
{
    for (size_t i = 0; i < count && !ended_; ++i) {
        ++bytes_;
        if (blockLeft_ == 0) {
            blockLeft_ = bytes[i];
            ended_ = blockLeft_ == 0;
            continue;
        }
        --blockLeft_;
        if (codesDone_)
            continue;
        bits_ |= static_cast<std::uint32_t>(bytes[i]) << bitCount_;
        bitCount_ += 8;
        while (bitCount_ >= width_ && !codesDone_) {
            const unsigned code = bits_ & ((1u << width_) - 1);
            bits_ >>= width_;
            bitCount_ -= width_;
            Code(code);
        }
    }
    refused_ = refused_ || bytes_ > MostBytes(pixels_) || clears_ > MostClears(pixels_);
    return !refused_;
}
