#ifndef QUENVAR_SERVICES_SEARCH_H
#define QUENVAR_SERVICES_SEARCH_H

#include "model/Keyword.h"
#include "model/RecordLines.h"

class SearchCriteria;

// Filters diary record lines held in memory and keeps the saved searches
// (search_list.cfg: one search a line, name and criteria each followed by
// U+0007). Every filter keeps the input order. The folder arguments are not
// used: the files are always the current diary's.
class Search : public Keyword {
public:
    Search();
    ~Search() override;

    // The non-empty lines; a missing file is created empty.
    wxArrayString ReadSearchList(const wxString& unusedFolder) const;
    // Replaces the whole file with `text`; false when nothing was written,
    // also when the file exists but cannot be read as UTF-8, so that bytes
    // the list could not show are never lost.
    bool WriteSearchList(const wxString& unusedFolder, const wxString& text) const;

    // Lines whose date (YYYYMMDD) is on or after `dateNumber` for the
    // direction "<", on or before it for any other; lines whose time does
    // not parse are dropped.
    RecordLines FilterByDate(long dateNumber, const wxString& direction, const RecordLines& lines) const;
    // Lines whose diary text holds at least one / none of the words; no
    // words keep every line.
    RecordLines FilterAnyWordInDiary(const wxArrayString& words, const RecordLines& lines) const;
    RecordLines FilterNoWordInDiary(const wxArrayString& words, const RecordLines& lines) const;

    // The words of a query, split at blanks (an ideographic space counts as
    // one). False, `words` untouched, for an empty query.
    bool SplitQueryWords(const wxString& query, wxArrayString& words) const;

    // Runs a stored criteria text against the current keyword list. An
    // empty text gives no lines; nine empty parts give every line.
    RecordLines ApplySearchCriteria(const wxString& unusedFolder, const wxString& criteria,
                                    const RecordLines& lines) const;
    // The whole filter chain, as the search dialogs run it: weather codes
    // are looked for in the weather field, weekdays and hours come from the
    // record's date and time, keywords are compared whole.
    RecordLines ApplySearchCriteria(const SearchCriteria& criteria, const RecordLines& lines) const;
};

#endif
