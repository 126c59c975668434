// The JPEG decoder's own bounds, seen in the work it does: the bytes and
// reads it takes from its stream, the limits it counts against before it
// makes buffers or reads a scan's data.
#include "model/JpegDecoder.h"

#include "support/HostilePictures.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using Verdict = PictureCheck::Verdict;
using HostilePictures::Jpeg;
using HostilePictures::JpegCoding;

// A picture's bytes handed out as asked for, counting the reads made and
// the bytes taken.
class CountingStream : public wxInputStream {
public:
    explicit CountingStream(const std::string& bytes) : bytes_(bytes) {}
    size_t reads = 0;
    size_t taken = 0;

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        ++reads;
        const size_t count = std::min(size, bytes_.size() - taken);
        std::memcpy(buffer, bytes_.data() + taken, count);
        taken += count;
        if (count == 0)
            m_lasterror = wxSTREAM_EOF;
        return count;
    }

private:
    const std::string& bytes_;
};

struct Decoded {
    Verdict verdict;
    size_t reads;
    size_t taken;
};

Decoded DecodeCounting(const std::string& bytes, bool eighth = false,
                       const JpegDecoder::Limits& limits = JpegDecoder::Largest())
{
    CountingStream in(bytes);
    wxImage image;
    const Verdict verdict = JpegDecoder::Decode(in, image, eighth, limits);
    return {verdict, in.reads, in.taken};
}

// The most the decoder reads before it has read a picture's header and the
// first scan's: one buffer of its source.
constexpr size_t OneBuffer = 1 << 16;

// A picture of more pixels than any is refused from its header, before a
// byte of its data is decoded: its height raised past the limit in a JPEG
// of hundreds of kilobytes.
TEST(JpegDecoderTest, RefusesTooManyPixelsBeforeReadingItsData)
{
    std::string bytes = Jpeg(2048, 256, false);
    ASSERT_GT(bytes.size(), 4 * OneBuffer);
    const size_t frame = bytes.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    bytes[frame + 5] = static_cast<char>(65000 >> 8);
    bytes[frame + 6] = static_cast<char>(65000 & 0xFF);
    ASSERT_GT(2048u * 65000u, PictureCheck::MostPixels);
    const Decoded decoded = DecodeCounting(bytes);
    EXPECT_EQ(decoded.verdict, Verdict::TooManyPixels);
    EXPECT_LE(decoded.taken, OneBuffer);
}

// The bytes come a buffer at a time, never a byte at a time.
TEST(JpegDecoderTest, ReadsItsSourceInLargeReads)
{
    const std::string bytes = Jpeg(1600, 1400, false);
    ASSERT_GT(bytes.size(), 1u << 20);
    const Decoded decoded = DecodeCounting(bytes);
    EXPECT_EQ(decoded.verdict, Verdict::Fine);
    EXPECT_EQ(decoded.taken, bytes.size());
    EXPECT_LE(decoded.reads, bytes.size() / 4096 + 4);
}

// The coefficients a progressive picture keeps count against its memory
// beside its pixels, and a picture past the bound is refused before they
// are made and before a scan is read: the same bound takes the picture
// written as a baseline one, which keeps none. The verdict is the same at
// full size and at an eighth, so that a picture stored because it reads at
// an eighth is one every page can show: at the bound, and a byte under it.
TEST(JpegDecoderTest, CountsTheBuffersOfAProgressivePictureAtEverySize)
{
    const int width = 512, height = 384;
    const std::string progressive = Jpeg(width, height, HostilePictures::FullChromaProgressive());
    ASSERT_GT(progressive.size(), 2 * OneBuffer);
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
    // Three bytes a pixel made; three components of two bytes a
    // coefficient kept, each padded by a row and a column of blocks.
    const std::uint64_t coefficients = 3ull * (width / 8 + 1) * (height / 8 + 1) * 64 * 2;
    JpegDecoder::Limits limits = JpegDecoder::Largest();
    limits.bytes = pixels * 3 + coefficients;
    for (const bool eighth : {false, true}) {
        EXPECT_EQ(DecodeCounting(progressive, eighth, limits).verdict, Verdict::Fine) << eighth;
        EXPECT_EQ(DecodeCounting(Jpeg(width, height, false), eighth, limits).verdict, Verdict::Fine) << eighth;
    }
    limits.bytes -= 1;
    for (const bool eighth : {false, true}) {
        const Decoded decoded = DecodeCounting(progressive, eighth, limits);
        EXPECT_EQ(decoded.verdict, Verdict::TooCostly) << eighth;
        EXPECT_LE(decoded.taken, OneBuffer) << eighth;
    }
    limits.bytes = pixels * 3;
    EXPECT_EQ(DecodeCounting(Jpeg(width, height, false), false, limits).verdict, Verdict::Fine);
}

// Each scan costs the blocks it walks and its band of coefficients in
// each, counted as its header is read: a refinement scan replayed is
// refused after as many as the work allows, so the bytes read stay the
// same whatever the picture's size, though each scan of a larger picture
// is larger, while a picture of the same scans not replayed decodes.
TEST(JpegDecoderTest, CountsTheWorkOfEachScanBeforeReadingIt)
{
    JpegDecoder::Limits limits = JpegDecoder::Largest();
    limits.scans = 1 << 20;
    limits.work = 40 << 20;
    size_t readOfTheSmaller = 0;
    for (const int side : {256, 512}) {
        JpegCoding coding;
        coding.progressive = true;
        EXPECT_EQ(DecodeCounting(Jpeg(side, side, coding), false, limits).verdict, Verdict::Fine) << side;
        coding.repeats = 2000;
        const std::string replayed = Jpeg(side, side, coding);
        const Decoded decoded = DecodeCounting(replayed, false, limits);
        EXPECT_EQ(decoded.verdict, Verdict::TooCostly) << side;
        EXPECT_LT(decoded.taken, replayed.size() / 2) << side;
        if (readOfTheSmaller != 0) {
            EXPECT_LE(decoded.taken, readOfTheSmaller * 2 + OneBuffer) << side;
        }
        readOfTheSmaller = decoded.taken;
    }
}

// Arithmetic coding is no JPEG the decoder reads, told from the frame's
// header before its data: the web's browsers read none either, and it
// costs many times the work of Huffman coding for every coefficient.
TEST(JpegDecoderTest, RefusesArithmeticCodingFromItsHeader)
{
    JpegCoding coding;
    coding.arithmetic = true;
    for (const bool progressive : {false, true}) {
        coding.progressive = progressive;
        const std::string bytes = Jpeg(1024, 768, coding);
        ASSERT_GT(bytes.size(), 2 * OneBuffer);
        const Decoded decoded = DecodeCounting(bytes);
        EXPECT_EQ(decoded.verdict, Verdict::NotAPicture) << progressive;
        EXPECT_LE(decoded.taken, OneBuffer) << progressive;
    }
}

}  // namespace
