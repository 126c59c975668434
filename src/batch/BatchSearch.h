#ifndef QUENVAR_BATCH_BATCHSEARCH_H
#define QUENVAR_BATCH_BATCHSEARCH_H

#include <wx/string.h>

// Finding and replacing text in the batch editor's cells. In diary mode a
// Diary cell is searched as one text; in keyword mode a Keyword cell is
// searched keyword by keyword: the search text matches a keyword that is
// equal to it or ends with it. Matching is case-sensitive; a replacement
// replaces every occurrence, left to right, without overlap.
class BatchSearch {
public:
    BatchSearch(const wxString& searchText, bool keywordMode);

    // Whether there is anything to search for.
    bool IsEmpty() const { return search_.empty(); }
    bool Matches(const wxString& cellText) const;
    // The cell text with every match replaced by `replacement`; in keyword
    // mode an empty replacement removes the keyword with its ",".
    // `matched` tells whether anything was replaced.
    wxString Replace(const wxString& cellText, const wxString& replacement, bool& matched) const;

private:
    wxString Unit(const wxString& cellText) const;

    bool keywordMode_;
    wxString search_;
};

#endif
