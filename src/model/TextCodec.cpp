#include "model/TextCodec.h"

#include <wx/strconv.h>

#include <algorithm>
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

void AppendUtf8(const wxString& text, std::string& bytes)
{
    const wchar_t* const wide = text.wc_str();
    char utf8[4];
    for (size_t i = 0, n = text.length(); i < n; ++i) {
        size_t width = PutUtf8(static_cast<wxUint32>(wide[i]), utf8);
        if (width == 0)
            width = PutUtf8(0xFFFD, utf8);
        bytes.append(utf8, width);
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

// Plain UTF-8: valid UTF-8 of Unicode scalar values without NUL bytes
// (with them when `withNul`). Hands each character to `put`; false at the
// first byte that is not plain. Plain lines decode the same on every path,
// so a line that is not plain takes the general path and reads as it always
// did.
template <bool withNul = false, class Put>
bool ReadPlainUtf8(const char* data, size_t length, Put put)
{
    const unsigned char* in = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* const end = in + length;
    const auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    while (in < end) {
        const unsigned char c = *in;
        if ((withNul || c >= 0x01) && c < 0x80) {
            put(c);
            ++in;
        } else if (c >= 0xC2 && c < 0xE0) {
            if (end - in < 2 || !continuation(in[1]))
                return false;
            put(static_cast<wchar_t>(((c & 0x1F) << 6) | (in[1] & 0x3F)));
            in += 2;
        } else if (c >= 0xE0 && c < 0xF0) {
            if (end - in < 3 || !continuation(in[1]) || !continuation(in[2]))
                return false;
            const wchar_t v = static_cast<wchar_t>(((c & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F));
            if (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))
                return false;
            put(v);
            in += 3;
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

// Plain UTF-8 decoded straight into `out` with one allocation; false, `out`
// unspecified, for anything else.
bool DecodePlainUtf8(const char* data, size_t length, wxString& out)
{
    static thread_local std::vector<wchar_t> decoded;
    if (decoded.size() < length)
        decoded.resize(length);
    wchar_t* to = decoded.data();
    if (!ReadPlainUtf8(data, length, [&](wchar_t c) { *to++ = c; }))
        return false;
    out.assign(decoded.data(), static_cast<size_t>(to - decoded.data()));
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
        const bool strictOk = conv_ && (conv_ != &wxConvUTF8 || ReadPlainUtf8<true>(data, length, [](wchar_t) {}));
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
// counted from 1, to `take`.
template <class Take>
void SplitLines(const std::string& bytes, Encoding encoding, Take take)
{
    // A byte-order mark that another editor put in front of a UTF-8 file
    // is no part of the first line (it would hide the first key of a
    // settings file); files are written back without one.
    static const char bom[] = "\xEF\xBB\xBF";
    size_t start = encoding == Encoding::Utf8 && bytes.compare(0, 3, bom) == 0 ? 3 : 0;
    const char* const data = bytes.data();
    const size_t size = bytes.size();
    size_t number = 0;
    for (size_t i = start;; ++i) {
        while (i < size && data[i] != '\n' && data[i] != '\r')
            ++i;
        take(data + start, i - start, ++number);
        if (i == size)
            return;
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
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
    return 1 + static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(),
                                                 [](char c) { return c == '\n' || c == '\r'; }));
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

bool IsClean(const std::string& bytes, Encoding encoding)
{
    // Line ends are plain bytes of their own, so plain bytes make plain lines.
    if (encoding == Encoding::Utf8 && ReadPlainUtf8(bytes.data(), bytes.size(), [](wchar_t) {}))
        return true;
    return DecodeLines(bytes, encoding).clean;
}

bool AppendNonEmptyLines(const std::string& bytes, Encoding encoding, wxArrayString& lines)
{
    Lines decoder(encoding);
    bool clean = true;
    SplitLines(bytes, encoding, [&](const char* data, size_t length, size_t) {
        if (length == 0)
            return;
        lines.Add(wxString());
        clean = decoder.Decode(data, length, lines.Last()) && clean;
        if (lines.Last().empty())
            lines.RemoveAt(lines.size() - 1);
    });
    return clean;
}

}  // namespace TextCodec
