/*
 * Turns keywords between three forms: a list, a field where U+000B ends each keyword, and the
 * comma-separated text of a grid cell. Split and Holds walk a field through one shared helper that
 * skips empty pieces. ToCellText writes the quoting that ReadCellText undoes; IsCellText and
 * FromCellText both run that reader, so a text is judged by the same steps that read it.
 */
#include "model/KeywordField.h"

#include "model/FieldMarks.h"
#include "model/FieldText.h"

#include <algorithm>

namespace {

// Calls `visit(start, length)` for each non-empty keyword of the field (its
// text, or its UTF-8 bytes: U+000B is one byte there, which no other
// character holds) until it answers true; true when it did.
template <class Text, class Visit>
bool AnyKeyword(const Text& field, Visit visit)
{
    size_t start = 0;
    while (start < field.length()) {
        size_t end = field.find(static_cast<typename Text::value_type>(FieldMarks::KeywordEnd), start);
        if (end == Text::npos)
            end = field.length();
        if (end > start && visit(start, end - start))
            return true;
        // For "a", a mark and "b", the pieces visited are (0, 1) and (2, 1). After a last keyword
        // without its mark, start becomes length + 1, which ends the loop as well.
        start = end + 1;
    }
    return false;
}

}  // namespace

bool KeywordField::IsBlank(const wxString& keyword)
{
    // all_of holds for an empty range, so an empty keyword counts as blank without a test of its
    // own.
    return std::all_of(keyword.begin(), keyword.end(),
                       [](wxUniChar c) { return c == ' ' || c == '\t' || c == 0x3000; });
}

wxString KeywordField::Join(const wxArrayString& keywords)
{
    wxString field;
    for (const wxString& keyword : keywords) {
        const wxString clean = FieldText::CleanOneLine(keyword);
        if (!clean.empty())
            field << clean << FieldMarks::KeywordEnd;
    }
    return field;
}

wxArrayString KeywordField::Split(const wxString& field)
{
    wxArrayString keywords;
    AnyKeyword(field, [&](size_t start, size_t length) {
        keywords.Add(field.substr(start, length));
        return false;
    });
    return keywords;
}

bool KeywordField::Holds(std::string_view field, std::string_view keyword)
{
    // Empty pieces are never visited, so the answer for an empty keyword is false.
    return AnyKeyword(field, [&](size_t start, size_t length) { return field.substr(start, length) == keyword; });
}

namespace {

const wxUniChar CellSeparator(',');
const wxUniChar Quote('"');

bool IsCellBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Whether a keyword needs quotes to read back whole from its cell.
bool NeedsQuotes(const wxString& keyword)
{
    if (keyword.Contains(CellSeparator))
        return true;
    // The first character after any blanks decides, as the reader looks for an opening quote just
    // there: a"b goes without quotes.
    for (const wxUniChar c : keyword)
        if (!IsCellBlank(c))
            return c == Quote;
    return false;
}

// Reads a cell's text into its field; false when a quote is left open or
// followed by more than blanks before the next separator.
bool ReadCellText(const wxString& cellText, wxString& field)
{
    bool whole = true;
    size_t at = 0;
    const size_t length = cellText.length();
    while (at < length) {
        // start looks ahead past the blanks while at stays put, so an unquoted keyword keeps its
        // leading blanks.
        size_t start = at;
        while (start < length && IsCellBlank(cellText[start]))
            ++start;
        if (start < length && cellText[start] == Quote) {
            // A quoted keyword: up to the quote that is not doubled.
            at = start + 1;
            bool closed = false;
            while (at < length && !closed) {
                if (cellText[at] == Quote) {
                    if (at + 1 < length && cellText[at + 1] == Quote) {
                        field << Quote;
                        at += 2;
                        continue;
                    }
                    closed = true;
                } else {
                    field << cellText[at];
                }
                ++at;
            }
            // A quote still open here has taken in the rest of the text, commas included.
            whole = whole && closed;
            while (at < length && IsCellBlank(cellText[at]))
                ++at;
            // Text after the closing quote is joined to the keyword: "a"b,c reads as ab and c, but
            // the cell is not whole.
            if (at < length && cellText[at] != CellSeparator) {
                whole = false;
                while (at < length && cellText[at] != CellSeparator)
                    field << cellText[at++];
            }
        } else {
            while (at < length && cellText[at] != CellSeparator)
                field << cellText[at++];
        }
        // At the end of the text no mark is added, so a last keyword without a comma stays
        // unmarked.
        if (at < length) {
            field << FieldMarks::KeywordEnd;
            ++at;
        }
    }
    return whole;
}

}  // namespace

wxString KeywordField::ToCellText(const wxString& field)
{
    wxString cellText;
    size_t start = 0;
    while (start <= field.length()) {
        size_t end = field.find(FieldMarks::KeywordEnd, start);
        // After a final mark this is one more, empty piece: a and b, both marked, give "a,b,", and
        // the last comma brings the final mark back when the cell is read.
        const wxString keyword = field.substr(start, end == wxString::npos ? wxString::npos : end - start);
        if (NeedsQuotes(keyword)) {
            wxString doubled = keyword;
            doubled.Replace(wxString(Quote), wxString(2, Quote));
            cellText << Quote << doubled << Quote;
        } else {
            cellText << keyword;
        }
        if (end == wxString::npos)
            break;
        cellText << CellSeparator;
        start = end + 1;
    }
    return cellText;
}

wxString KeywordField::FromCellText(const wxString& cellText)
{
    wxString field;
    ReadCellText(cellText, field);
    return field;
}

bool KeywordField::IsCellText(const wxString& cellText)
{
    wxString field;
    return ReadCellText(cellText, field);
}
