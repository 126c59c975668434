#ifndef QUENVAR_VIEWERS_PAGEHISTORY_H
#define QUENVAR_VIEWERS_PAGEHISTORY_H

#include <wx/string.h>

#include <cstddef>
#include <deque>

// The pages a viewer was given, oldest first, and the position the back and
// forward steps stand at. It keeps at most `capacity` pages: the oldest go
// first, so a viewer left open for a long time does not grow for ever.
class PageHistory {
public:
    static constexpr std::size_t DefaultCapacity = 100;

    explicit PageHistory(std::size_t capacity = DefaultCapacity);

    // Appends the page and stands at it.
    void Add(const wxString& page);

    // One step back or forward, stopping at either end; the page then stood
    // at, or none while the history is empty.
    const wxString* Previous();
    const wxString* Next();

    bool Empty() const { return pages_.empty(); }
    std::size_t Size() const { return pages_.size(); }
    std::size_t Position() const { return position_; }

private:
    std::size_t capacity_;
    std::deque<wxString> pages_;
    std::size_t position_ = 0;
};

#endif
