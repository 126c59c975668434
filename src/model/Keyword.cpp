#include "model/Keyword.h"

#include "model/DiaryLock.h"

#include <wx/tokenzr.h>

Keyword::Keyword() = default;
Keyword::~Keyword() = default;

wxArrayString Keyword::ReadKeywordList(const wxString&) const
{
    return ReadOrCreateLines(paths_.keywordFile);
}

bool Keyword::WriteKeywordList(const wxString&, const wxArrayString& keywords) const
{
    // A line break inside a keyword would otherwise run into the next one.
    wxArrayString lines;
    for (const wxString& keyword : keywords) {
        wxStringTokenizer parts(keyword, "\r\n", wxTOKEN_STRTOK);
        while (parts.HasMoreTokens())
            lines.Add(parts.GetNextToken());
    }
    const DiaryLock lock(paths_.diaryFolder);
    return CanRewrite(paths_.keywordFile) && WriteLines(paths_.keywordFile, lines);
}
