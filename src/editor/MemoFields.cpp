#include "editor/MemoFields.h"

#include "model/FieldMarks.h"

namespace {

using FieldMarks::FieldEnd;
using FieldMarks::KeywordEnd;
using FieldMarks::LineBreak;

bool IsControl(wxUniChar c)
{
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

std::vector<bool> SelectWhole(const wxArrayString& keywords, const wxArrayString& chosen)
{
    std::vector<bool> selected(keywords.size(), false);
    for (size_t i = 0; i < keywords.size(); ++i) {
        const wxString keyword = MemoFields::CleanOneLine(keywords[i]);
        selected[i] = !keyword.empty() && chosen.Index(keyword) != wxNOT_FOUND;
    }
    return selected;
}

}  // namespace

wxString MemoFields::CleanOneLine(const wxString& text)
{
    wxString clean;
    clean.reserve(text.length());
    for (wxUniChar c : text)
        if (!IsControl(c))
            clean += c;
    return clean;
}

wxString MemoFields::BuildKeywordField(const wxArrayString& keywords)
{
    wxString field;
    for (const wxString& keyword : keywords) {
        const wxString clean = CleanOneLine(keyword);
        if (!clean.empty())
            field << clean << KeywordEnd;
    }
    return field;
}

wxArrayString MemoFields::SplitKeywordField(const wxString& field)
{
    wxArrayString keywords;
    wxString piece;
    for (wxUniChar c : field) {
        if (c == KeywordEnd) {
            keywords.Add(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    return keywords;
}

std::vector<bool> MemoFields::SelectKeywords(const wxArrayString& keywords, const wxString& field)
{
    wxArrayString chosen = SplitKeywordField(field);
    if (chosen.empty() && !field.empty())
        chosen.Add(field);
    return SelectWhole(keywords, chosen);
}

std::vector<bool> MemoFields::SelectStartKeywords(const wxArrayString& keywords, const wxString& startValue)
{
    return SelectWhole(keywords, wxSplit(startValue, ',', 0));
}

wxString MemoFields::BuildHyperlinkField(const wxString& name, const wxString& target)
{
    const wxString cleanTarget = CleanOneLine(target);
    if (cleanTarget.empty())
        return wxString();
    wxString cleanName = CleanOneLine(name);
    if (cleanName.empty())
        cleanName = cleanTarget;
    wxString field;
    field << "0" << LineBreak << cleanName << LineBreak << cleanTarget << LineBreak << KeywordEnd;
    return field;
}

void MemoFields::SplitHyperlinkField(const wxString& field, wxString& name, wxString& target)
{
    const wxArrayString parts = wxSplit(field, LineBreak, 0);
    const size_t first = parts.size() == 4 ? 1 : 0;
    name = parts.size() > first ? parts[first] : wxString();
    target = parts.size() > first + 1 ? parts[first + 1] : wxString();
}

wxString MemoFields::EncodeDiaryText(const wxString& text)
{
    wxString field;
    field.reserve(text.length());
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c == '\r') {
            auto next = it;
            if (++next != text.end() && *next == '\n')
                it = next;
            field += LineBreak;
        } else if (c == '\n') {
            field += LineBreak;
        } else if (c != LineBreak && c != KeywordEnd && c != FieldEnd) {
            field += c;
        }
    }
    return field;
}
