#ifndef QUENVAR_COMMON_SEARCHSESSION_H
#define QUENVAR_COMMON_SEARCHSESSION_H

#include "model/RecordLines.h"
#include "services/SearchCriteria.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <vector>

class Index;

// What a search dialog searches with: the diary's keyword list, the record
// lines it was given and the criteria of its last run. A run goes through
// the criteria text it writes, so it selects exactly the records that a
// viewer selects when it re-runs that text later.
class SearchSession {
public:
    SearchSession(const wxArrayString& keywords, const RecordLines& lines);

    const wxArrayString& Keywords() const { return keywords_; }

    // The keywords at the given list positions, in list order.
    wxArrayString KeywordsAt(const wxArrayInt& positions) const;
    // For every list position, whether `chosen` names its keyword.
    std::vector<bool> PositionsOf(const wxArrayString& chosen) const;

    // Writes the criteria text, keeps it and its nine parts, and returns the
    // given lines that pass, in their order.
    RecordLines Run(Index& index, const SearchCriteria& criteria);
    // The criteria a text stands for; keywords are read against the list.
    SearchCriteria Read(const wxString& text) const { return SearchCriteria::Parse(text, keywords_); }

    // Empty until the first run.
    const wxString& CriteriaText() const { return criteriaText_; }
    const wxArrayString& CriteriaParts() const { return criteriaParts_; }

private:
    wxArrayString keywords_;
    RecordLines lines_;
    wxString criteriaText_;
    wxArrayString criteriaParts_;
};

#endif
