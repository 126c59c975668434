/*
 * Prepares text for the record formats one character at a time, and turns stored breaks back for
 * display. Encoding and decoding are not exact inverses: \r\n and \r both come back as \n, and
 * typed mark characters are gone.
 */
#include "model/FieldText.h"

#include "model/FieldMarks.h"

namespace {

bool IsControl(wxUniChar c)
{
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

}  // namespace

wxString FieldText::CleanOneLine(const wxString& text)
{
    wxString clean;
    clean.reserve(text.length());
    for (wxUniChar c : text)
        if (!IsControl(c))
            clean += c;
    return clean;
}

wxString FieldText::EncodeLineBreaks(const wxString& text)
{
    wxString field;
    field.reserve(text.length());
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c == '\r') {
            // Steps onto the \n of a \r\n pair, which the loop then passes, so the pair yields one
            // mark, not two.
            auto next = it;
            if (++next != text.end() && *next == '\n')
                it = next;
            field += FieldMarks::LineBreak;
        } else if (c == '\n') {
            // A U+0008 already in the input is dropped below, so it can't decode into a break
            // nobody typed.
            field += FieldMarks::LineBreak;
        } else if (c != FieldMarks::LineBreak && c != FieldMarks::KeywordEnd && c != FieldMarks::FieldEnd) {
            field += c;
        }
    }
    return field;
}

wxString FieldText::DecodeLineBreaks(const wxString& field)
{
    wxString text(field);
    text.Replace(wxString(FieldMarks::LineBreak), "\n");
    return text;
}
