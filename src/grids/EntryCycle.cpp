#include "grids/EntryCycle.h"

int EntryCycle::Next(const std::vector<int>& cellEntries)
{
    if (cellEntries.empty())
        return -1;
    step_ = cellEntries == lastCell_ ? step_ + 1 : 0;
    if (step_ >= cellEntries.size())
        step_ = 0;
    lastCell_ = cellEntries;
    return cellEntries[step_];
}
