#include "model/TextCodec.h"

#include <wx/strconv.h>

#include <algorithm>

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

std::string ToUtf8(const wxString& text)
{
    wxString checked;
    const wxString* source = &text;
    if (!std::all_of(text.begin(), text.end(), IsScalarValue)) {
        checked = text;
        ReplaceNonScalarValues(checked);
        source = &checked;
    }
    const wxScopedCharBuffer buffer = source->utf8_str();
    return std::string(buffer.data(), buffer.length());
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
        if (conv_ && DecodeStrict(data, length, *conv_, out) && ReplaceNonScalarValues(out))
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

}  // namespace

DecodedLines DecodeLines(const std::string& bytes, Encoding encoding)
{
    const LineDecoder decoder(encoding);
    DecodedLines result;
    wxString line;
    // A byte-order mark that another editor put in front of a UTF-8 file
    // is no part of the first line (it would hide the first key of a
    // settings file); files are written back without one.
    static const char bom[] = "\xEF\xBB\xBF";
    size_t start = encoding == Encoding::Utf8 && bytes.compare(0, 3, bom) == 0 ? 3 : 0;
    const size_t size = bytes.size();
    for (size_t i = start; i <= size; ++i) {
        const bool atEnd = i == size;
        if (!atEnd && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (!decoder.Decode(bytes.data() + start, i - start, line) && result.clean) {
            result.clean = false;
            result.firstBadLine = result.lines.size() + 1;
        }
        result.lines.Add(line);
        if (!atEnd && bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return result;
}

}  // namespace TextCodec
