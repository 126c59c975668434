#include "editor/FinitePhrases.h"

#include "common/SavedSearches.h"
#include "editor/MemoFields.h"

namespace {
const wxUniChar ColumnEnd(0x07);
}

// The list has the saved searches' two-column form.
std::vector<FinitePhrases::Phrase> FinitePhrases::Read(const wxArrayString& lines)
{
    std::vector<Phrase> phrases;
    for (const SavedSearches::Row& row : SavedSearches::Read(lines)) {
        Phrase phrase{row.name, row.criteria};
        phrase.content.Replace(wxString(MemoFields::LineMark), "\n");
        phrases.push_back(phrase);
    }
    return phrases;
}

wxString FinitePhrases::Compose(const std::vector<Phrase>& phrases)
{
    wxString text;
    for (const Phrase& phrase : phrases)
        text << MemoFields::CleanOneLine(phrase.name) << ColumnEnd << MemoFields::EncodeDiaryText(phrase.content)
             << ColumnEnd << '\n';
    return text;
}
