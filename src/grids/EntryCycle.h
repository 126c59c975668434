#ifndef QUENVAR_GRIDS_ENTRYCYCLE_H
#define QUENVAR_GRIDS_ENTRYCYCLE_H

#include <cstddef>
#include <vector>

// Which entry of a cell the next click opens: repeated clicks on one cell
// open its entries one after the other and start again after the last; a
// cell with other entries starts with its first. Only an entry that was
// opened moves the turn on.
class EntryCycle {
public:
    // The list position to open of the cell's entries; -1 for a cell
    // without entries.
    int Next(const std::vector<int>& cellEntries) const;
    // The entry that Next named for the cell was opened.
    void Opened(const std::vector<int>& cellEntries);

private:
    std::size_t StepFor(const std::vector<int>& cellEntries) const;

    std::vector<int> lastCell_;
    std::size_t step_ = 0;
};

#endif
