/*
 * Converts phrases between file lines and name and content pairs; TwoColumnList handles the two
 * fields, and the line breaks of the contents are changed here.
 */
#include "editor/FinitePhrases.h"

#include "model/FieldText.h"
#include "model/TwoColumnList.h"

std::vector<FinitePhrases::Phrase> FinitePhrases::Read(const wxArrayString& lines)
{
    std::vector<Phrase> phrases;
    for (const TwoColumnList::Row& row : TwoColumnList::Read(lines))
        phrases.push_back({row.name, FieldText::DecodeLineBreaks(row.content)});
    return phrases;
}

wxString FinitePhrases::Compose(const std::vector<Phrase>& phrases)
{
    std::vector<TwoColumnList::Row> rows;
    // Read decodes the content again, but nothing brings back what cleaning takes from a name.
    for (const Phrase& phrase : phrases)
        rows.push_back({FieldText::CleanOneLine(phrase.name), FieldText::EncodeLineBreaks(phrase.content)});
    return TwoColumnList::Compose(rows);
}
