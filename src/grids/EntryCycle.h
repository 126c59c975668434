#ifndef QUENVAR_GRIDS_ENTRYCYCLE_H
#define QUENVAR_GRIDS_ENTRYCYCLE_H

#include <cstddef>
#include <vector>

// Which entry of a cell the next click opens: repeated clicks on one cell
// open its entries one after the other and start again after the last; a
// cell with other entries starts with its first.
class EntryCycle {
public:
    // The list position to open of the cell's entries; -1 for a cell
    // without entries (the cycle is left as it was).
    int Next(const std::vector<int>& cellEntries);

private:
    std::vector<int> lastCell_;
    std::size_t step_ = 0;
};

#endif
