/*
 * Searches cell text as it stands or, in keyword mode, in its stored form, where each keyword ends
 * with a mark. Adding that mark to the search text lets a plain substring test match at keyword
 * ends only.
 */
#include "batch/BatchSearch.h"

#include "model/FieldMarks.h"
#include "model/KeywordField.h"

BatchSearch::BatchSearch(const wxString& searchText, bool keywordMode)
    : keywordMode_(keywordMode), search_(searchText)
{
    // An empty search stays empty; the mark alone would match every keyword.
    if (keywordMode_ && !search_.empty())
        search_ += FieldMarks::KeywordEnd;
}

wxString BatchSearch::Unit(const wxString& cellText) const
{
    return keywordMode_ ? KeywordField::FromCellText(cellText) : cellText;
}

bool BatchSearch::Matches(const wxString& cellText) const
{
    return !search_.empty() && Unit(cellText).Contains(search_);
}

wxString BatchSearch::Replace(const wxString& cellText, const wxString& replacement, bool& matched) const
{
    matched = Matches(cellText);
    if (!matched)
        return cellText;
    wxString text = Unit(cellText);
    wxString inserted = replacement;
    // The match includes the closing mark, so a replacement must bring one back.
    if (keywordMode_ && !inserted.empty())
        inserted += FieldMarks::KeywordEnd;
    text.Replace(search_, inserted);
    return keywordMode_ ? KeywordField::ToCellText(text) : text;
}
