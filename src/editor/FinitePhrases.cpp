#include "editor/FinitePhrases.h"

#include "common/SavedSearches.h"
#include "model/FieldMarks.h"
#include "model/FieldText.h"

namespace {
const wxChar ColumnEnd = FieldMarks::FieldEnd;
}

// The list has the saved searches' two-column form.
std::vector<FinitePhrases::Phrase> FinitePhrases::Read(const wxArrayString& lines)
{
    std::vector<Phrase> phrases;
    for (const SavedSearches::Row& row : SavedSearches::Read(lines)) {
        phrases.push_back({row.name, FieldText::DecodeLineBreaks(row.criteria)});
    }
    return phrases;
}

wxString FinitePhrases::Compose(const std::vector<Phrase>& phrases)
{
    wxString text;
    for (const Phrase& phrase : phrases)
        text << FieldText::CleanOneLine(phrase.name) << ColumnEnd << FieldText::EncodeLineBreaks(phrase.content)
             << ColumnEnd << '\n';
    return text;
}
