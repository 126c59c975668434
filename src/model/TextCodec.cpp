#include "model/TextCodec.h"

#include "model/ByteLines.h"
#include "model/Simd.h"
#include "model/Utf8Blocks.h"

#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace TextCodec {

Encoding FromName(const wxString& name)
{
    if (name == "UTF8")
        return Encoding::Utf8;
    if (name == "CP932")
        return Encoding::ShiftJis;
    return Encoding::Local;
}

namespace {

bool IsScalarValue(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    return v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF);
}

// wx's UTF-8 decoder lets surrogates and values past U+10FFFF through, and
// its encoder then asserts and writes nothing: such characters become
// U+FFFD. False when there were any.
bool ReplaceNonScalarValues(wxString& text)
{
    bool clean = true;
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        if (!IsScalarValue(*it)) {
            *it = wxUniChar(0xFFFD);
            clean = false;
        }
    }
    return clean;
}

}  // namespace

size_t PutUtf8(wxUint32 c, char* out)
{
    if (!IsScalarValue(c))
        return 0;
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

namespace {

// The UTF-8 length of a character, what no UTF-8 can hold counted as its
// replacement U+FFFD.
size_t Utf8Width(wxUint32 c)
{
    // Without branches, so the counting loop runs on vectors.
    return 1 + static_cast<size_t>(c >= 0x80) + static_cast<size_t>(c >= 0x800) +
           static_cast<size_t>(c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

size_t Utf8Length(std::wstring_view text)
{
    size_t length = text.size();
    for (const wchar_t c : text)
        length += Utf8Width(static_cast<wxUint32>(c)) - 1;
    return length;
}

void AppendUtf8(const wxString& text, std::string& bytes)
{
    // Measured first and written in place: the month files of an import
    // are written from their records this way, and most of a diary is ASCII.
    const wchar_t* const wide = text.wc_str();
    const size_t n = text.length();
    const size_t length = Utf8Length(std::wstring_view(wide, n));
    const size_t at = bytes.size();
    bytes.resize(at + length);
    char* out = &bytes[at];
    for (size_t i = 0; i < n; ++i) {
        const wxUint32 c = static_cast<wxUint32>(wide[i]);
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
            continue;
        }
        size_t width = PutUtf8(c, out);
        if (width == 0)
            width = PutUtf8(0xFFFD, out);
        out += width;
    }
}

std::string ToUtf8(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    AppendUtf8(text, bytes);
    return bytes;
}

bool Encode(const wxString& text, Encoding encoding, std::string& bytes)
{
    bytes.clear();
    if (encoding == Encoding::Utf8) {
        if (!std::all_of(text.begin(), text.end(), IsScalarValue))
            return false;
        bytes = ToUtf8(text);
        return true;
    }
    if (text.empty())
        return true;
    static const wxCSConv shiftJis("CP932");
    const wxMBConv& conv = encoding == Encoding::ShiftJis ? static_cast<const wxMBConv&>(shiftJis) : wxConvLocal;
    if (encoding == Encoding::ShiftJis && !shiftJis.IsOk())
        return false;
    size_t length = 0;
    const wxCharBuffer buffer = conv.cWC2MB(text.wc_str(), text.length(), &length);
    if (!buffer.data() || length == wxCONV_FAILED)
        return false;
    bytes.assign(buffer.data(), length);
    return true;
}

namespace {

bool DecodeStrict(const char* data, size_t length, const wxMBConv& conv, wxString& out)
{
    if (length == 0) {
        out.clear();
        return true;
    }
    size_t outLength = 0;
    const wxWCharBuffer wide = conv.cMB2WC(data, length, &outLength);
    if (!wide.data() || outLength == wxCONV_FAILED)
        return false;
    out.assign(wide.data(), outLength);
    return true;
}

// The length of the run of ASCII bytes at `in` (none of them NUL unless
// `withNul`), at most up to `end`. Most of a record line's fields and all its
// separators are such runs; they are scanned sixteen bytes at a time.
template <bool withNul>
size_t AsciiRun(const unsigned char* in, const unsigned char* end)
{
    const unsigned char* at = in;
#if defined(QUENVAR_SSE2)
    const __m128i zero = _mm_setzero_si128();
    while (end - at >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        int stops = _mm_movemask_epi8(block);
        if (!withNul)
            stops |= _mm_movemask_epi8(_mm_cmpeq_epi8(block, zero));
        if (stops != 0)
            return static_cast<size_t>(at - in) + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(stops)));
        at += 16;
    }
#endif
    while (at < end && *at < 0x80 && (withNul || *at != 0))
        ++at;
    return static_cast<size_t>(at - in);
}

// Widens `count` ASCII bytes to characters. May write up to fifteen
// characters past them, so `to` must have room for as many characters as
// there are bytes from `in` to `end`, as a decoding buffer of one character
// per byte always has.
void WidenAscii(const unsigned char* in, size_t count, const unsigned char* end, wchar_t* to)
{
    size_t i = 0;
#if defined(QUENVAR_SSE2)
    static_assert(sizeof(wchar_t) == 4, "characters are four bytes");
    const __m128i zero = _mm_setzero_si128();
    for (; i < count && end - (in + i) >= 16; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i low = _mm_unpacklo_epi8(block, zero);
        const __m128i high = _mm_unpackhi_epi8(block, zero);
        __m128i* const out = reinterpret_cast<__m128i*>(to + i);
        _mm_storeu_si128(out, _mm_unpacklo_epi16(low, zero));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(low, zero));
        _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(high, zero));
        _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(high, zero));
    }
#endif
    for (; i < count; ++i)
        to[i] = static_cast<wchar_t>(in[i]);
}

// Plain UTF-8: valid UTF-8 of Unicode scalar values without NUL bytes
// (with them when `withNul`). With `store`, each character is written at
// `to`, which is left past the last one; `to` must have room for one
// character per byte. False at the first byte that is not plain. Plain
// lines decode the same on every path, so a line that is not plain takes
// the general path and reads as it always did.
template <bool withNul, bool store>
bool ReadPlainUtf8(const char* data, size_t length, wchar_t*& to)
{
    const unsigned char* in = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* const end = in + length;
    const auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    const auto put = [&to](wchar_t c) {
        if (store)
            *to++ = c;
    };
    while (in < end) {
        const unsigned char c = *in;
        if ((withNul || c >= 0x01) && c < 0x80) {
            const size_t run = AsciiRun<withNul>(in, end);
            if (store) {
                WidenAscii(in, run, end, to);
                to += run;
            }
            in += run;
        } else if (c >= 0xE0 && c < 0xF0) {
            if (end - in < 3 || !continuation(in[1]) || !continuation(in[2]))
                return false;
            const wchar_t v = static_cast<wchar_t>(((c & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F));
            if (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))
                return false;
            put(v);
            in += 3;
        } else if (c >= 0xC2 && c < 0xE0) {
            if (end - in < 2 || !continuation(in[1]))
                return false;
            put(static_cast<wchar_t>(((c & 0x1F) << 6) | (in[1] & 0x3F)));
            in += 2;
        } else if (c >= 0xF0 && c < 0xF5) {
            if (end - in < 4 || !continuation(in[1]) || !continuation(in[2]) || !continuation(in[3]))
                return false;
            const wchar_t v = static_cast<wchar_t>(((c & 0x07) << 18) | ((in[1] & 0x3F) << 12) |
                                                   ((in[2] & 0x3F) << 6) | (in[3] & 0x3F));
            if (v < 0x10000 || v > 0x10FFFF)
                return false;
            put(v);
            in += 4;
        } else {
            return false;
        }
    }
    return true;
}

template <bool withNul>
bool IsPlainUtf8(const char* data, size_t length)
{
    wchar_t* unused = nullptr;
    return ReadPlainUtf8<withNul, false>(data, length, unused);
}

// Plain UTF-8 decoded straight into `out` with one allocation; false, `out`
// unspecified, for anything else.
bool DecodePlainUtf8(const char* data, size_t length, wxString& out)
{
    static thread_local std::vector<wchar_t> decoded;
    if (decoded.size() < length)
        decoded.resize(length);
    wchar_t* to = decoded.data();
    if (!ReadPlainUtf8<false, true>(data, length, to))
        return false;
    const size_t decodedLength = static_cast<size_t>(to - decoded.data());
    // A string decoded into line after line uses its room again, unless
    // that room is far larger than the new line.
    if (out.capacity() > 2 * decodedLength + 16)
        wxString(decoded.data(), decodedLength).swap(out);
    else
        out.assign(decoded.data(), decodedLength);
    return true;
}

class LineDecoder {
public:
    explicit LineDecoder(Encoding encoding)
        : shiftJis_("CP932"),
          lenient_(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA),
          conv_(Pick(encoding))
    {
    }

    bool Decode(const char* data, size_t length, wxString& out) const
    {
        // wx's strict UTF-8 decoder takes overlong forms (E0 80 80 as NUL),
        // which no UTF-8 writer makes: such a line is damaged.
        const bool strictOk = conv_ && (conv_ != &wxConvUTF8 || IsPlainUtf8<true>(data, length));
        if (strictOk && DecodeStrict(data, length, *conv_, out) && ReplaceNonScalarValues(out))
            return true;
        DecodeStrict(data, length, lenient_, out);
        ReplaceNonScalarValues(out);
        return false;
    }

private:
    const wxMBConv* Pick(Encoding encoding) const
    {
        switch (encoding) {
        case Encoding::Utf8:
            return &wxConvUTF8;
        case Encoding::ShiftJis:
            return shiftJis_.IsOk() ? &shiftJis_ : nullptr;
        case Encoding::Local:
            return &wxConvLocal;
        }
        return nullptr;
    }

    wxCSConv shiftJis_;
    wxMBConvUTF8 lenient_;
    const wxMBConv* conv_;
};

// Splits the bytes into lines and hands each line's bytes, with its number
// counted from 1, to `take`. A byte-order mark that another editor put in
// front of a UTF-8 file is no part of the first line (it would hide the first
// key of a settings file); files are written back without one.
template <class Take>
void SplitLines(std::string_view bytes, Encoding encoding, Take take)
{
    ByteLines::ForEach(bytes, encoding == Encoding::Utf8, take);
}

// Decodes lines one by one; the general decoder is made only for a line
// that the plain path does not take.
class Lines {
public:
    explicit Lines(Encoding encoding) : encoding_(encoding) {}

    // False when the line held bytes invalid in the encoding.
    bool Decode(const char* data, size_t length, wxString& out)
    {
        if (encoding_ == Encoding::Utf8 && DecodePlainUtf8(data, length, out))
            return true;
        if (!decoder_)
            decoder_ = std::make_unique<LineDecoder>(encoding_);
        return decoder_->Decode(data, length, out);
    }

private:
    Encoding encoding_;
    std::unique_ptr<LineDecoder> decoder_;
};

}  // namespace

size_t CountLines(const std::string& bytes)
{
    size_t count = 1;
    for (const char lineEnd : {'\n', '\r'}) {
        const char* const end = bytes.data() + bytes.size();
        for (const char* at = bytes.data();; ++at) {
            at = static_cast<const char*>(std::memchr(at, lineEnd, static_cast<size_t>(end - at)));
            if (!at)
                break;
            ++count;
        }
    }
    return count;
}

DecodedLines DecodeLines(const std::string& bytes, Encoding encoding)
{
    Lines decoder(encoding);
    DecodedLines result;
    result.lines.reserve(CountLines(bytes));
    SplitLines(bytes, encoding, [&](const char* data, size_t length, size_t number) {
        result.lines.Add(wxString());
        if (!decoder.Decode(data, length, result.lines.Last()) && result.clean) {
            result.clean = false;
            result.firstBadLine = number;
        }
    });
    return result;
}

namespace {

// The characters after a UTF-32 or UTF-16 byte-order mark as UTF-8, or
// false without such a mark. A unit that makes no character (a lone
// surrogate, a value past U+10FFFF, a last unit cut short) becomes U+FFFD.
bool WideToUtf8(const std::string& bytes, std::string& utf8)
{
    static const struct {
        const char* bytes;
        size_t width;
        bool bigEndian;
    } marks[] = {
        // UTF-32 first: its little-endian mark begins with UTF-16's.
        {"\xFF\xFE\0\0", 4, false},
        {"\0\0\xFE\xFF", 4, true},
        {"\xFF\xFE", 2, false},
        {"\xFE\xFF", 2, true},
    };
    for (const auto& mark : marks) {
        const size_t width = mark.width;
        if (bytes.compare(0, width, mark.bytes, width) != 0)
            continue;
        const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
        const auto unitAt = [&](size_t at) {
            wxUint32 unit = 0;
            for (size_t i = 0; i < width; ++i)
                unit |= static_cast<wxUint32>(in[at + (mark.bigEndian ? width - 1 - i : i)]) << (8 * i);
            return unit;
        };
        char out[4];
        const auto put = [&](wxUint32 c) {
            const size_t length = PutUtf8(c, out);
            utf8.append(out, length > 0 ? length : PutUtf8(0xFFFD, out));
        };
        utf8.reserve(bytes.size());
        size_t at = width;
        for (; at + width <= bytes.size(); at += width) {
            wxUint32 c = unitAt(at);
            if (width == 2 && c >= 0xD800 && c < 0xDC00 && at + 2 * width <= bytes.size()) {
                const wxUint32 low = unitAt(at + width);
                if (low >= 0xDC00 && low < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    at += width;
                }
            }
            put(c);
        }
        if (at != bytes.size())
            put(0xD800);
        return true;
    }
    return false;
}

}  // namespace

DecodedLines DecodeAnyLines(const std::string& bytes)
{
    std::string utf8;
    if (WideToUtf8(bytes, utf8))
        return DecodeLines(utf8, Encoding::Utf8);
    const size_t mark = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (IsPlainUtf8<true>(bytes.data() + mark, bytes.size() - mark))
        return DecodeLines(bytes, Encoding::Utf8);
    utf8.reserve(bytes.size() * 2);
    char out[4];
    for (const char byte : bytes)
        utf8.append(out, PutUtf8(static_cast<unsigned char>(byte), out));
    return DecodeLines(utf8, Encoding::Utf8);
}

bool IsPlain(std::string_view bytes)
{
    if (Utf8Blocks::Available())
        return Utf8Blocks::IsPlain(bytes);
    return IsPlainUtf8<false>(bytes.data(), bytes.size());
}

bool IsClean(const std::string& bytes, Encoding encoding)
{
    // Line ends are plain bytes of their own, so plain bytes make plain lines.
    if (encoding == Encoding::Utf8 && IsPlain(bytes))
        return true;
    return DecodeLines(bytes, encoding).clean;
}

bool AppendNonEmptyLines(const std::string& bytes, Encoding encoding, wxArrayString& lines)
{
    Lines decoder(encoding);
    bool clean = true;
    wxString line;
    SplitLines(bytes, encoding, [&](const char* data, size_t length, size_t) {
        if (length == 0)
            return;
        clean = decoder.Decode(data, length, line) && clean;
        if (!line.empty())
            lines.Add(line);
    });
    return clean;
}

bool ForEachNonEmptyUtf8Line(std::string_view bytes, const std::function<void(std::string_view)>& take)
{
    Lines decoder(Encoding::Utf8);
    bool clean = true;
    wxString decoded;
    std::string encoded;
    // Plain bytes are the UTF-8 of the text they read as; a plain file has
    // only plain lines, and most files are checked so in one go.
    const bool plainFile = IsPlain(bytes);
    SplitLines(bytes, Encoding::Utf8, [&](const char* data, size_t length, size_t) {
        if (length == 0)
            return;
        if (plainFile || IsPlainUtf8<false>(data, length)) {
            take(std::string_view(data, length));
            return;
        }
        clean = decoder.Decode(data, length, decoded) && clean;
        if (decoded.empty())
            return;
        encoded.clear();
        AppendUtf8(decoded, encoded);
        take(encoded);
    });
    return clean;
}

void DecodeUtf8(std::string_view bytes, wxString& out)
{
    Lines(Encoding::Utf8).Decode(bytes.data(), bytes.size(), out);
}

wxString DecodeUtf8(std::string_view bytes)
{
    wxString text;
    DecodeUtf8(bytes, text);
    return text;
}

}  // namespace TextCodec
