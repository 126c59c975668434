#ifndef QUENVAR_MODEL_GIFFRAMEDATA_H
#define QUENVAR_MODEL_GIFFRAMEDATA_H

#include <array>
#include <cstddef>
#include <cstdint>

// The data of a GIF frame as giflib decodes it, taken byte by byte as it is
// read: its LZW codes are followed (their widths, the lengths of the strings
// they stand for) without making a pixel, so that the work of its decoding
// is counted in its own units and data longer than the frame's pixels can
// need is refused as soon as it is read. The GIF decoder and the walk over
// a GIF's blocks count a first frame by the same bound, so that the early
// answer is the decoder's.
class GifFrameData {
public:
    // A frame of `pixels` pixels whose data begins with `codeSize`.
    GifFrameData(std::uint64_t pixels, unsigned codeSize);

    // The bytes of the data after the code size, as stored: sub-blocks each
    // led by its length, ended by an empty one; none after it is taken.
    // False once the data taken is more than the frame can need.
    bool Take(const unsigned char* bytes, size_t count);
    bool Refused() const { return refused_; }
    // Whether the empty block that ends the data has been taken.
    bool Ended() const { return ended_; }

    // What an honest encoder can write for a frame of `pixels` pixels: a
    // code makes at least one pixel but for a clear code, which makes none.
    // Writers of "uncompressed" GIFs clear their table every few codes to
    // keep their codes short: one clear a pixel is allowed, and a few beside
    // (the first one, the end). But giflib resets its whole table of 4096
    // codes at each clear, about the work of ClearCost pixels of the largest
    // picture's decode (measured on a loaded machine: 575 to 600 ns a clear,
    // 26 to 42 ns a pixel of a baseline JPEG, 20 ns a pixel of a GIF): a
    // frame's pixels, each counted as a JPEG's, and its clears together
    // never cost more than one and a half times that decode. Up to 13
    // million pixels a writer may clear every other pixel; a frame of the
    // most pixels every 48th (one that compresses clears when its table is
    // full, every few thousand codes).
    static constexpr std::uint64_t ClearCost = 24;
    static std::uint64_t MostClears(std::uint64_t pixels);
    // Each of those codes is at most 12 bits wide, its bytes stored in
    // sub-blocks of 255 and a length byte each. Beyond them some writers
    // leave bytes after the last pixel that the decoder reads through
    // without decoding them: up to 64 KB are allowed, whose reading costs
    // next to nothing.
    static std::uint64_t MostBytes(std::uint64_t pixels);

private:
    void Code(unsigned code);
    void Clear();
    std::uint32_t LengthOf(unsigned code) const;

    std::uint64_t pixels_;
    std::uint64_t made_ = 0;
    std::uint64_t clears_ = 0;
    std::uint64_t bytes_ = 0;
    unsigned codeSize_;
    unsigned clear_;
    // The decoder's state, as giflib keeps it: the code width, the code its
    // width next grows at, the codes counted since the last clear, the
    // table's next entry and the last code.
    unsigned width_ = 0;
    unsigned widthGrowsAbove_ = 0;
    unsigned running_ = 0;
    unsigned nextEntry_ = 0;
    int last_ = -1;
    // Bits read and not yet taken as a code.
    std::uint32_t bits_ = 0;
    unsigned bitCount_ = 0;
    size_t blockLeft_ = 0;
    bool codesDone_ = false;  // every pixel made, or the end code read
    bool ended_ = false;
    bool refused_ = false;
    std::array<std::uint32_t, 4096> lengths_{};
};

#endif
