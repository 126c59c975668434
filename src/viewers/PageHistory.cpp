/*
 * Walks a bounded list of pages by index. Add stands at the newest page even after steps back and
 * drops no later pages; a capacity of 0 counts as 1, so the list is never empty after Add.
 */
#include "viewers/PageHistory.h"

PageHistory::PageHistory(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1)
{
}

void PageHistory::Add(const wxString& page)
{
    pages_.push_back(page);
    while (pages_.size() > capacity_)
        pages_.pop_front();
    position_ = pages_.size() - 1;
}

const wxString* PageHistory::Previous()
{
    if (pages_.empty())
        return nullptr;
    if (position_ > 0)
        --position_;
    return &pages_[position_];
}

const wxString* PageHistory::Next()
{
    if (pages_.empty())
        return nullptr;
    if (position_ + 1 < pages_.size())
        ++position_;
    return &pages_[position_];
}
