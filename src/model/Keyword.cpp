/*
 * Reads and rewrites the current diary's keyword list through inherited line helpers, leaving out
 * blank entries on the way in and on the way out.
 */
#include "model/Keyword.h"

#include "model/DiaryLock.h"
#include "model/KeywordField.h"

#include <wx/tokenzr.h>

Keyword::Keyword() = default;
Keyword::~Keyword() = default;

wxArrayString Keyword::ReadKeywordList(const wxString&) const
{
    wxArrayString keywords;
    for (const wxString& line : ReadOrCreateLines(paths_.keywordFile))
        if (!KeywordField::IsBlank(line))
            keywords.Add(line);
    return keywords;
}

bool Keyword::WriteKeywordList(const wxString&, const wxArrayString& keywords) const
{
    // A line break inside a keyword would otherwise run into the next one.
    wxArrayString lines;
    for (const wxString& keyword : keywords) {
        wxStringTokenizer parts(keyword, "\r\n", wxTOKEN_STRTOK);
        while (parts.HasMoreTokens()) {
            const wxString line = parts.GetNextToken();
            if (!KeywordField::IsBlank(line))
                lines.Add(line);
        }
    }
    // Taken before the check and kept until the return expression is done, so that the check and
    // the write both run while it is held.
    const DiaryLock lock(paths_.diaryFolder);
    return CanRewrite(paths_.keywordFile) && WriteLines(paths_.keywordFile, lines);
}
