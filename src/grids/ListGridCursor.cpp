/*
 * Tracks a row by number alone; a fill must call Reset first, since Click, Turn and Following all
 * check against its row count.
 */
#include "grids/ListGridCursor.h"

#include <algorithm>

void ListGridCursor::Reset(int rowCount)
{
    rowCount_ = std::max(rowCount, 0);
    row_ = 0;
    marked_ = false;
    rotation_ = 0;
}

bool ListGridCursor::Click(int row)
{
    if (row < 0 || row >= rowCount_)
        return false;
    row_ = row;
    marked_ = true;
    return true;
}

bool ListGridCursor::Turn(int rotation, int delta)
{
    if (delta <= 0)
        delta = 120;
    if (!HasRow()) {
        rotation_ = 0;
        return false;
    }
    rotation_ += rotation;
    // Division truncates towards zero, so both directions need a full delta. With delta 120, a
    // turn of 300 gives 2 notches and leaves 60 pending; from row 1 the clamp then stops at row 0.
    const int notches = rotation_ / delta;
    if (notches == 0)
        return false;
    rotation_ -= notches * delta;
    row_ = std::clamp(row_ - notches, 0, rowCount_ - 1);
    marked_ = true;
    return true;
}

std::vector<int> ListGridCursor::Following(int count) const
{
    std::vector<int> positions;
    if (!HasRow())
        return positions;
    // Added as long long so that a large count cannot overflow.
    const int end = std::min<long long>(static_cast<long long>(row_) + std::max(count, 0), rowCount_);
    for (int position = row_; position < end; ++position)
        positions.push_back(position);
    return positions;
}
