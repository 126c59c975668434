#include "editor/MemoFields.h"

#include "model/FieldText.h"
#include "model/KeywordField.h"

namespace {

std::vector<bool> SelectWhole(const wxArrayString& keywords, const wxArrayString& chosen)
{
    std::vector<bool> selected(keywords.size(), false);
    for (size_t i = 0; i < keywords.size(); ++i) {
        const wxString keyword = FieldText::CleanOneLine(keywords[i]);
        selected[i] = !keyword.empty() && chosen.Index(keyword) != wxNOT_FOUND;
    }
    return selected;
}

}  // namespace

std::vector<bool> MemoFields::SelectKeywords(const wxArrayString& keywords, const wxString& field)
{
    return SelectWhole(keywords, KeywordField::Split(field));
}

std::vector<bool> MemoFields::SelectStartKeywords(const wxArrayString& keywords, const wxString& startValue)
{
    // Each keyword is looked for as a whole item between "," marks, so a
    // keyword that holds a "," of its own is found too.
    wxString items = "," + startValue;
    if (!items.EndsWith(","))
        items << ",";
    std::vector<bool> selected(keywords.size(), false);
    for (size_t i = 0; i < keywords.size(); ++i) {
        const wxString keyword = FieldText::CleanOneLine(keywords[i]);
        selected[i] = !keyword.empty() && items.Contains("," + keyword + ",");
    }
    return selected;
}
