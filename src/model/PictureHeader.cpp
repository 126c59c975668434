#include "model/PictureHeader.h"

#include "model/GifFrameData.h"
#include "model/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Reads `count` bytes at `offset` of an open file, all or nothing, through
// a window of the file: a GIF is stepped through in blocks of at most 255
// bytes, each a read of its own otherwise. A file already read whole is
// read from memory.
class HeaderBytes {
public:
    HeaderBytes(int fd, std::uint64_t fileSize) : fd_(fd), fileSize_(fileSize) {}
    explicit HeaderBytes(const std::string& whole)
        : fd_(-1), fileSize_(whole.size()), whole_(reinterpret_cast<const unsigned char*>(whole.data()))
    {
    }

    bool At(std::uint64_t offset, unsigned char* out, size_t count) const
    {
        if (offset > fileSize_ || count > fileSize_ - offset)
            return false;
        if (whole_) {
            std::memcpy(out, whole_ + offset, count);
            return true;
        }
        if (count > sizeof window_)
            return ReadAt(offset, out, count);
        if (offset < windowStart_ || offset + count > windowStart_ + windowLength_) {
            const size_t length = static_cast<size_t>(std::min<std::uint64_t>(sizeof window_, fileSize_ - offset));
            if (!ReadAt(offset, window_, length)) {
                windowLength_ = 0;
                return false;
            }
            windowStart_ = offset;
            windowLength_ = length;
        }
        std::memcpy(out, window_ + (offset - windowStart_), count);
        return true;
    }
    std::uint64_t FileSize() const { return fileSize_; }

private:
    bool ReadAt(std::uint64_t offset, unsigned char* out, size_t count) const
    {
        size_t got = 0;
        while (got < count) {
            const ssize_t n = ::pread(fd_, out + got, count - got, static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }

    int fd_;
    std::uint64_t fileSize_;
    const unsigned char* whole_ = nullptr;
    mutable unsigned char window_[1 << 16];
    mutable std::uint64_t windowStart_ = 0;
    mutable size_t windowLength_ = 0;
};

std::uint32_t BigEndian(const unsigned char* b, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | b[i];
    return value;
}

std::uint32_t LittleEndian(const unsigned char* b, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | b[i];
    return value;
}

bool IsFrameStart(unsigned char marker)
{
    // SOF0..SOF15 but the table and arithmetic-coding markers between them.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frames the decoder reads: Huffman-coded baseline, extended and
// progressive ones. Lossless, hierarchical and arithmetic-coded frames are
// read by no decoder of ours (nor by the web's browsers).
bool IsFrameRead(unsigned char marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}

// The frame header of a JPEG comes after segments (Exif, colour profiles,
// tables), each skipped by its length without reading it. A real picture
// has a few dozen before it; a file of endless fill bytes or empty markers
// is not read to its end.
bool JpegSize(const HeaderBytes& file, PictureHeader::Size& size)
{
    constexpr int MostSteps = 4096;
    std::uint64_t at = 2;
    unsigned char b[9];
    for (int step = 0; step < MostSteps; ++step) {
        if (!file.At(at, b, 2) || b[0] != 0xFF)
            return false;
        if (b[1] == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        const unsigned char marker = b[1];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || !file.At(at + 2, b, 2))
            return false;  // the picture data begins before any frame says its size
        const std::uint32_t length = BigEndian(b, 2);
        if (length < 2)
            return false;
        if (IsFrameStart(marker)) {
            if (!IsFrameRead(marker) || !file.At(at + 4, b, 5))
                return false;
            size.height = BigEndian(b + 1, 2);
            size.width = BigEndian(b + 3, 2);
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// Steps over a run of data blocks, each led by its length, to the byte
// after the empty block that ends them.
bool SkipDataBlocks(const HeaderBytes& file, std::uint64_t& at)
{
    unsigned char length = 0;
    do {
        if (!file.At(at, &length, 1))
            return false;
        at += 1u + length;
    } while (length != 0);
    return true;
}

// The first frame's data after its code size, followed as its decoder
// reads it, to its end: data longer than the frame's pixels can need is too
// costly. False when the walk ends there.
bool FirstFrameData(const HeaderBytes& file, std::uint64_t& at, GifFrameData& data, PictureHeader::Size& size)
{
    unsigned char block[256];
    while (!data.Ended()) {
        if (!file.At(at, block, 1) || !file.At(at + 1, block + 1, block[0]))
            return false;
        at += 1u + block[0];
        if (!data.Take(block, 1u + block[0])) {
            size.dataTooCostly = true;
            return false;
        }
    }
    return true;
}

// A GIF's first frame is the picture, its size the one its descriptor
// states, whatever the screen stated before it; the frames after it are
// counted. A byte that begins no block ends the walk, as it ends the
// decoder's reading; a file cut before its end is read as far as it goes.
bool GifSize(const HeaderBytes& file, PictureHeader::Size& size)
{
    unsigned char b[10];
    if (!file.At(6, b, 7))
        return false;
    std::uint64_t at = 13;
    if ((b[4] & 0x80) != 0)  // the colour table for every frame
        at += 3u << ((b[4] & 7) + 1);
    bool frame = false;
    while (size.frames < PictureHeader::FramesCountedUpTo && file.At(at, b, 1) && b[0] != 0x3B) {
        if (b[0] == 0x21) {  // an extension: its label, then its data
            at += 2;
            if (!SkipDataBlocks(file, at))
                break;
        } else if (b[0] == 0x2C && file.At(at + 1, b, 9)) {
            const std::uint32_t width = LittleEndian(b + 4, 2), height = LittleEndian(b + 6, 2);
            if (!frame) {
                size.width = width;
                size.height = height;
            }
            const bool first = !frame;
            frame = true;
            ++size.frames;
            size.framePixels += static_cast<std::uint64_t>(width) * height;
            at += 10;
            if ((b[8] & 0x80) != 0)  // the frame's own colour table
                at += 3u << ((b[8] & 7) + 1);
            if (first) {
                unsigned char codeSize = 0;
                if (!file.At(at, &codeSize, 1) || codeSize > 8)
                    return false;  // no data its decoder takes
                GifFrameData data(static_cast<std::uint64_t>(width) * height, codeSize);
                ++at;
                if (!FirstFrameData(file, at, data, size))
                    break;
                continue;
            }
            ++at;  // the code size the data starts with
            if (!SkipDataBlocks(file, at))
                break;
        } else {
            break;
        }
    }
    return frame;
}

// The first `count` numbers of a text header (PNM, XPM), skipping
// whitespace, "#" comments and the characters in `skipped`.
bool TextNumbers(const unsigned char* text, size_t length, const char* skipped, std::uint32_t* numbers, int count)
{
    size_t at = 0;
    for (int n = 0; n < count; ++n) {
        while (at < length && (std::isspace(text[at]) || std::strchr(skipped, text[at]) != nullptr ||
                               text[at] == '#')) {
            if (text[at] == '#')
                while (at < length && text[at] != '\n')
                    ++at;
            else
                ++at;
        }
        if (at == length || !std::isdigit(text[at]))
            return false;
        std::uint64_t value = 0;
        for (; at < length && std::isdigit(text[at]) && value <= 0xFFFFFFFFu; ++at)
            value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        if (value > 0xFFFFFFFFu)
            return false;
        numbers[n] = static_cast<std::uint32_t>(value);
    }
    return true;
}

// The types told by their first 26 bytes (or 18, or 10 of a short file).
bool PngSize(const unsigned char* b, PictureHeader::Size& size)
{
    if (std::memcmp(b, "\x89PNG\r\n\x1A\n", 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    size.width = BigEndian(b + 16, 4);
    size.height = BigEndian(b + 20, 4);
    size.type = wxBITMAP_TYPE_PNG;
    return true;
}

bool BmpSize(const HeaderBytes& file, const unsigned char* b, PictureHeader::Size& size)
{
    size.type = wxBITMAP_TYPE_BMP;
    const std::uint32_t infoSize = LittleEndian(b + 14, 4);
    if (infoSize == 12) {  // the oldest header: 16-bit sides
        size.width = LittleEndian(b + 18, 2);
        size.height = LittleEndian(b + 20, 2);
        return true;
    }
    if (infoSize < 40)
        return false;
    unsigned char coding[4] = {};
    if (!file.At(30, coding, 4))
        return false;
    size.runLength = coding[0] == 1 || coding[0] == 2;  // runs of 8- or 4-bit pixels
    size.runLength = size.runLength && coding[1] == 0 && coding[2] == 0 && coding[3] == 0;
    // Signed: a negative height stores the rows top-down.
    const auto width = static_cast<std::int32_t>(LittleEndian(b + 18, 4));
    const auto height = static_cast<std::int32_t>(LittleEndian(b + 22, 4));
    size.width = width < 0 ? 0 : static_cast<std::uint32_t>(width);
    size.height = height < 0 ? 0u - static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(height);
    return true;
}

void PcxSize(const unsigned char* b, PictureHeader::Size& size)
{
    // The corners of the picture.
    const std::uint32_t left = LittleEndian(b + 4, 2), top = LittleEndian(b + 6, 2);
    const std::uint32_t right = LittleEndian(b + 8, 2), bottom = LittleEndian(b + 10, 2);
    size.width = right >= left ? right - left + 1 : 0;
    size.height = bottom >= top ? bottom - top + 1 : 0;
    size.type = wxBITMAP_TYPE_PCX;
    size.runLength = true;
}

// The text headers (PNM, XPM), the sides among the first `length` bytes.
bool TextSize(const unsigned char* text, size_t length, PictureHeader::Size& size)
{
    std::uint32_t sides[2] = {};
    if (text[0] == 'P' && text[1] >= '1' && text[1] <= '6' && length > 2 &&
        TextNumbers(text + 2, length - 2, "", sides, 2)) {
        size.width = sides[0];
        size.height = sides[1];
        size.type = wxBITMAP_TYPE_PNM;
        size.textual = text[1] <= '3';
        return true;
    }
    static const char xpm[] = "/* XPM */";
    if (length <= sizeof xpm || std::memcmp(text, xpm, sizeof xpm - 1) != 0)
        return false;
    const void* quote = std::memchr(text, '"', length);
    if (quote == nullptr)
        return false;
    const size_t at = static_cast<size_t>(static_cast<const unsigned char*>(quote) - text) + 1;
    if (!TextNumbers(text + at, length - at, "", sides, 2))
        return false;
    size.width = sides[0];
    size.height = sides[1];
    size.type = wxBITMAP_TYPE_XPM;
    size.textual = true;
    return true;
}

// TGA has no signature: a header whose kinds are all ones TGA knows, a
// colour-mapped picture with its map (an icon file's first bytes read as
// one without).
bool TgaSize(const unsigned char* b, size_t length, PictureHeader::Size& size)
{
    const bool mapped = b[2] == 1 || b[2] == 9;
    const bool tgaKinds = mapped ? b[1] == 1 : b[1] <= 1 && (b[2] == 2 || b[2] == 3 || b[2] == 10 || b[2] == 11);
    if (length < 18 || !tgaKinds || (b[16] != 8 && b[16] != 15 && b[16] != 16 && b[16] != 24 && b[16] != 32))
        return false;
    size.width = LittleEndian(b + 12, 2);
    size.height = LittleEndian(b + 14, 2);
    size.type = wxBITMAP_TYPE_TGA;
    return true;
}

bool SizeFromHeader(const HeaderBytes& file, PictureHeader::Size& size)
{
    unsigned char b[26] = {};
    if (!file.At(0, b, 2))
        return false;
    if (b[0] == 0xFF && b[1] == 0xD8) {
        size.type = wxBITMAP_TYPE_JPEG;
        return JpegSize(file, size);
    }
    if (!file.At(0, b, 26) && !file.At(0, b, 18) && !file.At(0, b, 10))
        return false;
    if (PngSize(b, size))
        return true;
    if (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0) {
        size.type = wxBITMAP_TYPE_GIF;
        return GifSize(file, size);
    }
    if (b[0] == 'B' && b[1] == 'M')
        return BmpSize(file, b, size);
    if (b[0] == 0x0A && b[1] <= 5 && b[2] == 1) {
        PcxSize(b, size);
        return true;
    }
    // The text headers: the sides are among the first few hundred bytes.
    unsigned char text[512];
    const size_t length = static_cast<size_t>(std::min<std::uint64_t>(sizeof text, file.FileSize()));
    if (!file.At(0, text, length))
        return false;
    return TextSize(text, length, size) || TgaSize(text, length, size);
}

// A header read is one of at least one pixel each way; anything else
// leaves no size behind.
bool Sized(bool read, PictureHeader::Size& size)
{
    read = read && size.width > 0 && size.height > 0;
    if (!read)
        size = PictureHeader::Size();
    return read;
}

}  // namespace

bool PictureHeader::Read(const wxString& path, Size& size)
{
    size = Size();
    if (SafeFile::KindOf(path) != SafeFile::PathKind::PlainFile)
        return false;
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      ReadOpen(fd, static_cast<std::uint64_t>(info.st_size), size);
    ::close(fd);
    return read;
}

bool PictureHeader::ReadOpen(int fd, std::uint64_t fileSize, Size& size)
{
    size = Size();
    return Sized(SizeFromHeader(HeaderBytes(fd, fileSize), size), size);
}

bool PictureHeader::ReadWhole(const std::string& whole, Size& size)
{
    size = Size();
    return Sized(SizeFromHeader(HeaderBytes(whole), size), size);
}
