#include "editor/KeywordLists.h"

#include "model/FieldMarks.h"

#include <wx/tokenzr.h>

#include <set>

wxArrayString KeywordLists::Harvest(const wxArrayString& keywordFields)
{
    wxArrayString keywords;
    std::set<wxString> seen;
    for (const wxString& field : keywordFields) {
        wxStringTokenizer pieces(field, wxString(FieldMarks::KeywordEnd), wxTOKEN_STRTOK);
        while (pieces.HasMoreTokens()) {
            const wxString keyword = pieces.GetNextToken();
            if (seen.insert(keyword).second)
                keywords.Add(keyword);
        }
    }
    return keywords;
}

wxArrayString KeywordLists::LinesOf(const wxString& text)
{
    wxArrayString lines;
    wxStringTokenizer pieces(text, "\r\n", wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
        lines.Add(pieces.GetNextToken());
    return lines;
}
