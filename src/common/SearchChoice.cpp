/*
 * A choice without stored criteria parses its text anew at each Criteria call, against the list
 * passed.
 */
#include "common/SearchChoice.h"

SearchChoice::SearchChoice(const wxString& text) : text_(text) {}

SearchChoice::SearchChoice(const SearchCriteria& chosen) : text_(chosen.Format()), chosen_(chosen) {}

SearchCriteria SearchChoice::Criteria(const wxArrayString& keywordList) const
{
    return chosen_ ? *chosen_ : SearchCriteria::Parse(text_, keywordList);
}
