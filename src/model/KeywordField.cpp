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
        start = end + 1;
    }
    return false;
}

}  // namespace

bool KeywordField::IsBlank(const wxString& keyword)
{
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
    return AnyKeyword(field, [&](size_t start, size_t length) { return field.substr(start, length) == keyword; });
}

wxString KeywordField::ToCellText(const wxString& field)
{
    wxString cellText = field;
    cellText.Replace(wxString(FieldMarks::KeywordEnd), ",");
    return cellText;
}

wxString KeywordField::FromCellText(const wxString& cellText)
{
    wxString field = cellText;
    field.Replace(",", wxString(FieldMarks::KeywordEnd));
    return field;
}
