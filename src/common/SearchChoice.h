#ifndef QUENVAR_COMMON_SEARCHCHOICE_H
#define QUENVAR_COMMON_SEARCHCHOICE_H

#include "services/SearchCriteria.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <optional>

// The search a view keeps and hands to its next search dialog: the criteria
// text (empty before the first search) and, when a dialog's controls made
// it, the criteria themselves. The text cannot always tell keywords apart:
// "Tokyo Tower " is written both for that keyword and for Tokyo with
// Tower. So criteria chosen in a dialog are used as they were chosen, and
// only a text alone (a saved search) is read against the keyword list.
class SearchChoice {
public:
    SearchChoice() = default;
    // A criteria text alone, as a saved search keeps it.
    SearchChoice(const wxString& text);  // NOLINT(google-explicit-constructor): a stored text is a choice
    explicit SearchChoice(const SearchCriteria& chosen);

    const wxString& Text() const { return text_; }
    bool IsEmpty() const { return text_.empty(); }
    // The criteria as chosen, or as the text reads against `keywordList`.
    SearchCriteria Criteria(const wxArrayString& keywordList) const;

private:
    wxString text_;
    std::optional<SearchCriteria> chosen_;
};

#endif
