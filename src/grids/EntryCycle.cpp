/*
 * Keeps a turn through a cell's entries; Next only reads it and Opened stores it, both through
 * StepFor.
 */
#include "grids/EntryCycle.h"

std::size_t EntryCycle::StepFor(const std::vector<int>& cellEntries) const
{
    const std::size_t step = cellEntries == lastCell_ ? step_ + 1 : 0;
    // After step 2 of three entries, 3 is past the end and becomes 0.
    return step < cellEntries.size() ? step : 0;
}

int EntryCycle::Next(const std::vector<int>& cellEntries) const
{
    return cellEntries.empty() ? -1 : cellEntries[StepFor(cellEntries)];
}

void EntryCycle::Opened(const std::vector<int>& cellEntries)
{
    if (cellEntries.empty())
        return;
    step_ = StepFor(cellEntries);
    lastCell_ = cellEntries;
}
