/*
 * Puts GIF and PNG files together from byte strings, with their compressed data coming from a
 * small LZW packer and from zlib, and has libjpeg encode a JPEG that is then cut and extended as
 * bytes. The writers chain their writes so that the first failed one stops the rest and becomes
 * the result; what was written by then stays on disk. GIF data and the interlaced PNG are streamed
 * in pieces, while a JPEG and a compressed text chunk are held in memory whole.
 */
#include "HostilePictureFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A failed open gives an empty File, which tests false and never calls fclose; callers test it
// before their first write.
File Open(const std::string& path)
{
    return File(std::fopen(path.c_str(), "wb"), std::fclose);
}

bool Put(std::FILE* file, const std::string& bytes)
{
    // An empty string counts as written, since 0 bytes are asked for and 0 returned.
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

std::string Little16(unsigned value)
{
    // Low byte first, as GIF stores its sizes: 320 (0x0140) becomes 40 01. Bits above the
    // sixteenth are dropped.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

std::string Big32(std::uint32_t value)
{
    // High byte first, as PNG stores its numbers: 13 becomes 00 00 00 0D.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xFF), static_cast<char>(value >> 8 & 0xFF),
            static_cast<char>(value & 0xFF)};
}

// A GIF's screen of four colours and its frame's descriptor.
std::string GifHead(unsigned width = 1, unsigned height = 1)
{
    // Strings holding zero bytes need their explicit lengths, or they would end at the first zero.
    // The head stops before the minimum code size, so the caller must write that byte and the data
    // sub-blocks next.
    return "GIF89a" + Little16(width) + Little16(height) + std::string("\x81\x00\x00", 3) +
           std::string("\x00\x00\x00\xFF\x00\x00\xFF\x00\xFF\x00\x00\xFF", 12) + "," + Little16(0) + Little16(0) +
           Little16(width) + Little16(height) + std::string(1, '\0');
}

// Codes of a fixed width packed as GIF packs them (least significant bit
// first), cut into data sub-blocks of 255 bytes and written as they fill.
class LzwBlocks {
public:
    // The file is borrowed and must stay open until End(). The width never grows here, while a GIF
    // decoder widens its codes as its table fills, so callers must send clear codes early enough
    // to keep the two in step.
    LzwBlocks(std::FILE* file, int width) : file_(file), width_(width) {}

    bool Code(unsigned code)
    {
        // At most 7 bits wait here between calls, and the new code goes above them. With width 3
        // the codes 4, 0, 5 make 0x144 in 9 bits: byte 0x44 goes out and a single 1 bit waits.
        bits_ |= static_cast<std::uint64_t>(code) << count_;
        count_ += width_;
        while (count_ >= 8) {
            if (!Byte(static_cast<char>(bits_ & 0xFF)))
                return false;
            bits_ >>= 8;
            count_ -= 8;
        }
        return true;
    }
    // The last bits, the last sub-block and the empty one that ends them.
    bool End()
    {
        // Bits left over go out as one byte, its unused high bits zero.
        if (count_ > 0 && !Byte(static_cast<char>(bits_ & 0xFF)))
            return false;
        // The first Flush() clears the block, so the second writes a lone count of zero, which
        // ends the data.
        return Flush() && Flush();
    }

private:
    bool Byte(char byte)
    {
        block_ += byte;
        // The count in front of a sub-block is one byte, so a block must go out once it holds 255.
        return block_.size() < 255 || Flush();
    }
    bool Flush()
    {
        const bool written = Put(file_, static_cast<char>(block_.size()) + block_);
        block_.clear();
        return written;
    }

    std::FILE* file_;
    int width_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
    std::string block_;
};

// The frame data of one pixel of colour 0 after `clears` clear codes.
bool GifData(std::FILE* file, int codeSize, std::uint64_t clears)
{
    // The clear code and the end code after it follow from the code size: size 2 gives clear 4,
    // end 5 and codes 3 bits wide.
    const unsigned clear = 1u << codeSize;
    LzwBlocks blocks(file, codeSize + 1);
    bool written = Put(file, std::string(1, static_cast<char>(codeSize)));
    // At least one clear code is sent even when `clears` is 0, as GIF data should begin with one.
    for (std::uint64_t n = 0; written && n < std::max<std::uint64_t>(clears, 1); ++n)
        written = blocks.Code(clear);
    return written && blocks.Code(0) && blocks.Code(clear + 1) && blocks.End();
}

bool Zeros(std::FILE* file, std::uint64_t bytes)
{
    static const std::vector<char> zeros(1 << 20);
    for (std::uint64_t left = bytes; left > 0;) {
        // Whole buffers first, then the rest: 2.5 MiB goes out as 1, 1 and 0.5 MiB. For 0 bytes
        // the loop never runs and the result is true.
        const size_t now = static_cast<size_t>(std::min<std::uint64_t>(left, zeros.size()));
        if (std::fwrite(zeros.data(), 1, now, file) != now)
            return false;
        left -= now;
    }
    return true;
}

std::string PngChunk(const char* type, const std::string& data)
{
    // PNG's checksum covers the type and the data but not the length, so these two are joined
    // first. The length counts the data alone and is 0 for IEND.
    const std::string typed = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return Big32(static_cast<std::uint32_t>(data.size())) + typed + Big32(static_cast<std::uint32_t>(crc));
}

std::string PngHead(int width, int height, int depth, int colourType, bool interlaced)
{
    // The header's data must come to 13 bytes: two sizes of 4, then depth, colour type, two zero
    // bytes and the interlace flag.
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           PngChunk("IHDR", Big32(static_cast<std::uint32_t>(width)) + Big32(static_cast<std::uint32_t>(height)) +
                                static_cast<char>(depth) + static_cast<char>(colourType) + std::string(2, '\0') +
                                static_cast<char>(interlaced ? 1 : 0));
}

// `bytes` zeros deflated; each piece of output handed to `out` as it is made.
template <typename Out>
bool DeflateZeros(std::uint64_t bytes, Out out)
{
    // The zeroed stream makes zlib use its own allocator and start with no input.
    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK)
        return false;
    static std::vector<unsigned char> zeros(1 << 20);
    std::vector<unsigned char> buffer(1 << 20);
    std::uint64_t left = bytes;
    int status = Z_OK;
    bool written = true;
    while (written && status != Z_STREAM_END) {
        // New input is given only when the last piece is used up, since deflate may stop early on
        // a full output buffer.
        if (z.avail_in == 0 && left > 0) {
            z.next_in = zeros.data();
            z.avail_in = static_cast<uInt>(std::min<std::uint64_t>(left, zeros.size()));
            left -= z.avail_in;
        }
        z.next_out = buffer.data();
        z.avail_out = static_cast<uInt>(buffer.size());
        // Z_FINISH waits until the last input has been consumed, then is repeated until the stream
        // ends, however many output buffers that takes.
        status = deflate(&z, left == 0 && z.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
        const size_t made = buffer.size() - z.avail_out;
        // Turns without output are skipped, so `out` never gets an empty piece and no empty IDAT
        // chunk is written.
        if (made > 0)
            written = out(std::string(reinterpret_cast<const char*>(buffer.data()), made));
        // A stream error or a false from `out` ends the loop, and deflateEnd still frees the
        // stream.
        written = written && status != Z_STREAM_ERROR;
    }
    deflateEnd(&z);
    return written;
}

}  // namespace

bool HostilePictureFiles::GifOfClearCodes(const std::string& path, std::uint64_t dataBytes, int codeSize)
{
    const File file = Open(path);
    // Turns bytes into codes: 3000 bytes at code size 2 are 24000 bits, so 8000 clear codes of 3
    // bits. The sub-block counts, the pixel and the end code come on top.
    return file && Put(file.get(), GifHead()) &&
           GifData(file.get(), codeSize, dataBytes * 8 / static_cast<std::uint64_t>(codeSize + 1)) && Put(file.get(), ";");
}

bool HostilePictureFiles::GifFrame(const std::string& path, int width, int height)
{
    const File file = Open(path);
    // The added byte is the minimum code size 2, which fixes the clear code 4, the end code 5 and
    // the width 3 used below.
    if (!file || !Put(file.get(), GifHead(static_cast<unsigned>(width), static_cast<unsigned>(height)) + '\x02'))
        return false;
    LzwBlocks blocks(file.get(), 3);
    bool written = true;
    // Each row starts with a clear code, and an odd width leaves its last pixel alone after one.
    // Row 1 of a frame 3 wide is sent as 4, 1, 2, 4, 3.
    for (int y = 0; y < height; ++y)
        for (int x = 0; written && x < width; ++x)
            written = (x % 2 != 0 || blocks.Code(4)) && blocks.Code(static_cast<unsigned>((x + y) % 4));
    return written && blocks.Code(5) && blocks.End() && Put(file.get(), ";");
}

bool HostilePictureFiles::PaddedGif(const std::string& path, std::uint64_t bytes, bool asExtension)
{
    const File file = Open(path);
    if (!file || !Put(file.get(), GifHead()) || !GifData(file.get(), 2, 1))
        return false;
    const long written = std::ftell(file.get());
    // One byte is kept for the trailer. The GIF is 40 bytes long here, so 1000 bytes asked for
    // leave 959 of padding; a size of 41 or less leaves none.
    const std::uint64_t padding = bytes > static_cast<std::uint64_t>(written) + 1 ? bytes - written - 1 : 0;
    if (!asExtension)
        return Put(file.get(), ";") && Zeros(file.get(), padding);
    // A comment of full sub-blocks: 256 bytes each, its count and its data.
    const std::string block = '\xFF' + std::string(255, 'c');
    bool put = Put(file.get(), std::string("!\xFE", 2));
    for (std::uint64_t n = 0; put && n < padding / block.size(); ++n)
        put = Put(file.get(), block);
    return put && Put(file.get(), std::string(1, '\0')) && Put(file.get(), ";");
}

std::string HostilePictureFiles::JpegBytes(const JpegShape& shape, int replays, bool craftedRefinement)
{
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    // libjpeg's standard error manager ends the process on a fatal error, so callers get no
    // failure result from here.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates and grows one itself. `out` and `size` are final only
    // after jpeg_finish_compress, and the buffer is then ours to free.
    jpeg_mem_dest(&jpeg, &out, &size);
    jpeg.image_width = static_cast<JDIMENSION>(shape.width);
    jpeg.image_height = static_cast<JDIMENSION>(shape.height);
    jpeg.input_components = shape.cmyk ? 4 : shape.grey ? 1 : 3;
    jpeg.in_color_space = shape.cmyk ? JCS_CMYK : shape.grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space set above and overwrite the other settings, so
    // quality, coding and sampling must come after this call.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, shape.quality, TRUE);
    jpeg.arith_code = shape.arithmetic ? TRUE : FALSE;
    jpeg.write_Adobe_marker = shape.cmyk ? TRUE : FALSE;
    // The other components already sample at 1 by default, so lowering the first to 1 leaves all
    // of them at full size.
    if (shape.fullChroma)
        jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    std::vector<jpeg_scan_info> scans;
    if (shape.progressive || shape.dcRefinedLast)
        jpeg_simple_progression(&jpeg);
    if (shape.dcRefinedLast) {
        scans.assign(jpeg.scan_info, jpeg.scan_info + jpeg.num_scans);
        // Moves the scans that refine DC alone (Se 0, Ah not 0) to the end. The others must keep
        // their order, since a refinement has to follow the scan it refines. `scans` must outlive
        // the compression, which reads the script from it.
        std::stable_partition(scans.begin(), scans.end(),
                              [](const jpeg_scan_info& scan) { return scan.Se != 0 || scan.Ah == 0; });
        jpeg.scan_info = scans.data();
    }
    // Read now because jpeg_destroy_compress frees the component table.
    const int firstComponent = jpeg.comp_info[0].component_id;
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(shape.width) * static_cast<size_t>(jpeg.input_components));
    while (jpeg.next_scanline < jpeg.image_height) {
        // The values change along the row and from row to row, so no block is flat: byte 10 of row
        // 2 is 70 + 6 = 76.
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>((i * 7 + jpeg.next_scanline * 3) % 256);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Dropping the two bytes of the end marker lets more scans follow; the return puts one back.
    std::string bytes(reinterpret_cast<const char*>(out), size - 2);  // without its end marker
    std::free(out);
    // Coded data follows each FF with a zero byte, so the last FF DA is the start of the last
    // scan. Tables written before it are not part of the copy and stay in force for its replays.
    const size_t last = bytes.rfind("\xFF\xDA");
    // Spectral selection 1 to 63, successive approximation 1 to 0.
    const std::string scan = craftedRefinement ? std::string("\xFF\xDA\x00\x08\x01", 5) + static_cast<char>(firstComponent) +
                                                     std::string("\x00\x01\x3F\x10\x00\x00", 6)
                                               : bytes.substr(last);
    // Replays stop short of the largest file the program reads as a picture.
    const size_t most = (256u << 20) - 2;
    // The size is tested before each replay, so fewer than `replays` may be added. The two bytes
    // held back leave room for the end marker.
    for (int n = 0; n < replays && bytes.size() + scan.size() <= most; ++n)
        bytes += scan;
    return bytes + "\xFF\xD9";
}

bool HostilePictureFiles::Jpeg(const std::string& path, const JpegShape& shape, int replays, bool craftedRefinement)
{
    const File file = Open(path);
    return file && Put(file.get(), JpegBytes(shape, replays, craftedRefinement));
}

bool HostilePictureFiles::PngOfTextChunks(const std::string& path, int chunks, std::uint64_t inflatedBytes,
                                          bool afterImage)
{
    std::string text;
    // The text is compressed once and the same chunk written `chunks` times. This comes before the
    // file is opened, so a failure here leaves an existing file as it was.
    if (!DeflateZeros(inflatedBytes, [&](const std::string& piece) {
            text += piece;
            return true;
        }))
        return false;
    std::string pixel;
    DeflateZeros(4, [&](const std::string& piece) {  // the filter byte and one black pixel
        pixel += piece;
        return true;
    });
    // The 9 bytes are the keyword, the zero that ends it and compression method 0.
    const std::string textChunk = PngChunk("zTXt", std::string("Comment\0\0", 9) + text);
    const File file = Open(path);
    bool written = file && Put(file.get(), PngHead(1, 1, 8, 2, false));
    if (written && afterImage)
        written = Put(file.get(), PngChunk("IDAT", pixel));
    for (int n = 0; written && n < chunks; ++n)
        written = Put(file.get(), textChunk);
    if (written && !afterImage)
        written = Put(file.get(), PngChunk("IDAT", pixel));
    return written && Put(file.get(), PngChunk("IEND", ""));
}

bool HostilePictureFiles::InterlacedPngOfZeros(const std::string& path, int width, int height)
{
    // Each pass's rows, a filter byte and 8 bytes a pixel each.
    static const int x0[] = {0, 4, 0, 2, 0, 1, 0}, y0[] = {0, 0, 4, 0, 2, 0, 1};
    static const int dx[] = {8, 8, 4, 4, 2, 2, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
    std::uint64_t raw = 0;
    for (int pass = 0; pass < 7; ++pass) {
        // Pixels of a pass are counted rounding up: width 5 gives one column in the first pass,
        // one in the second, which starts at column 4, and five in the last.
        const std::uint64_t across = width > x0[pass] ? (width - x0[pass] + dx[pass] - 1) / dx[pass] : 0;
        const std::uint64_t down = height > y0[pass] ? (height - y0[pass] + dy[pass] - 1) / dy[pass] : 0;
        // A pass without columns has no rows, so no filter bytes either. A 2x2 picture has 9 + 9 +
        // 17 = 35 bytes from the three passes it fills.
        if (across > 0)
            raw += down * (1 + across * 8);
    }
    const File file = Open(path);
    // Depth 16 with colour type 6 is what makes a pixel 8 bytes in the sum above; change them
    // together. Each deflated piece becomes an IDAT chunk of its own, and a decoder joins these
    // into one stream.
    return file && Put(file.get(), PngHead(width, height, 16, 6, true)) &&
           DeflateZeros(raw, [&](const std::string& piece) { return Put(file.get(), PngChunk("IDAT", piece)); }) &&
           Put(file.get(), PngChunk("IEND", ""));
}
