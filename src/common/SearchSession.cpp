/*
 * Translates between keyword positions and keyword texts, and runs searches. Each run searches the
 * lines given at construction, not the previous result. Run records the criteria before searching,
 * so LastRun, the text and the parts describe the same run.
 */
#include "common/SearchSession.h"

#include "model/FieldMarks.h"
#include "services/Index.h"

namespace {

const int PartCount = 9;

}  // namespace

SearchSession::SearchSession(const wxArrayString& keywords, const RecordLines& lines)
    : keywords_(keywords), lines_(lines)
{
}

wxArrayString SearchSession::KeywordsAt(const wxArrayInt& positions) const
{
    // Marking positions first gives list order without repeats: {3, 1, 3, -1} over four keywords
    // yields keywords 1 and 3.
    std::vector<bool> chosen(keywords_.size(), false);
    for (const int position : positions)
        if (position >= 0 && static_cast<size_t>(position) < keywords_.size())
            chosen[position] = true;
    wxArrayString keywords;
    for (size_t i = 0; i < keywords_.size(); ++i)
        if (chosen[i])
            keywords.Add(keywords_[i]);
    return keywords;
}

std::vector<bool> SearchSession::PositionsOf(const wxArrayString& chosen) const
{
    std::vector<bool> positions(keywords_.size(), false);
    for (size_t i = 0; i < keywords_.size(); ++i)
        positions[i] = chosen.Index(keywords_[i]) != wxNOT_FOUND;
    return positions;
}

RecordLines SearchSession::Run(Index& index, const SearchCriteria& criteria)
{
    lastRun_ = SearchChoice(criteria);
    // The escape character 0 turns off wxSplit's backslash handling, so typed backslashes survive.
    criteriaParts_ = wxSplit(lastRun_.Text(), FieldMarks::LineBreak, 0);
    // Pads with empty strings, so indexes 0 to 8 are valid.
    criteriaParts_.resize(PartCount);
    return index.ApplySearchCriteria(criteria, lines_);
}
