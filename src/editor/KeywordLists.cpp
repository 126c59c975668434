/*
 * Collects keywords from two sources: stored keyword fields, where repeats are dropped, and edited
 * text, where they are kept.
 */
#include "editor/KeywordLists.h"

#include "model/KeywordField.h"

#include <wx/tokenzr.h>

#include <set>

wxArrayString KeywordLists::Harvest(const wxArrayString& keywordFields)
{
    wxArrayString keywords;
    // The set only tells what was met before; the array holds the order, so b, a, b gives b, a.
    std::set<wxString> seen;
    for (const wxString& field : keywordFields) {
        for (const wxString& keyword : KeywordField::Split(field))
            if (seen.insert(keyword).second)
                keywords.Add(keyword);
    }
    return keywords;
}

wxArrayString KeywordLists::LinesOf(const wxString& text)
{
    wxArrayString lines;
    // Runs of break characters count as one separator, so "\r\n" yields no empty piece.
    wxStringTokenizer pieces(text, "\r\n", wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens()) {
        const wxString line = pieces.GetNextToken();
        if (!KeywordField::IsBlank(line))
            lines.Add(line);
    }
    return lines;
}
