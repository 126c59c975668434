#include "editor/FinitePhrases.h"

#include "common/SavedSearches.h"
#include "editor/MemoFields.h"
#include "model/FieldMarks.h"

namespace {
const wxChar ColumnEnd = FieldMarks::FieldEnd;
}

// The list has the saved searches' two-column form.
std::vector<FinitePhrases::Phrase> FinitePhrases::Read(const wxArrayString& lines)
{
    std::vector<Phrase> phrases;
    for (const SavedSearches::Row& row : SavedSearches::Read(lines)) {
        Phrase phrase{row.name, row.criteria};
        phrase.content.Replace(wxString(FieldMarks::LineBreak), "\n");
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
