#ifndef QUENVAR_COMMON_SEARCHSESSION_H
#define QUENVAR_COMMON_SEARCHSESSION_H

#include "common/SearchChoice.h"
#include "model/RecordLines.h"
#include "services/SearchCriteria.h"

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include <vector>

class Index;

// What a search dialog searches with: the diary's keyword list, the record
// lines it was given and the criteria of its last run. A run searches with
// the criteria as chosen, not as their text reads back: the text may name
// other keywords than those chosen (see SearchChoice).
class SearchSession {
public:
    SearchSession(const wxArrayString& keywords, const RecordLines& lines);

    const wxArrayString& Keywords() const { return keywords_; }

    // The keywords at the given list positions, in list order.
    wxArrayString KeywordsAt(const wxArrayInt& positions) const;
    // For every list position, whether `chosen` names its keyword.
    std::vector<bool> PositionsOf(const wxArrayString& chosen) const;

    // Keeps the criteria, their text and its nine parts, and returns the
    // given lines that pass, in their order.
    RecordLines Run(Index& index, const SearchCriteria& criteria);
    // The criteria a choice stands for; a text alone is read against the
    // keyword list.
    SearchCriteria Read(const SearchChoice& choice) const { return choice.Criteria(keywords_); }

    // Empty until the first run.
    const SearchChoice& LastRun() const { return lastRun_; }
    const wxString& CriteriaText() const { return lastRun_.Text(); }
    const wxArrayString& CriteriaParts() const { return criteriaParts_; }

private:
    wxArrayString keywords_;
    RecordLines lines_;
    SearchChoice lastRun_;
    wxArrayString criteriaParts_;
};

#endif
