/*
 * Gives each record a text key, sorts the keys with their positions and returns the resulting
 * order without moving any row.
 */
#include "batch/BatchSort.h"

#include <algorithm>
#include <utility>

namespace BatchSort {

wxString KeyOf(const BatchRow& row, By by, size_t position)
{
    wxString key;
    if (by == By::Id) {
        wxString id = row.Cell(BatchRow::Id);
        id.Replace("ID:", wxString());
        long number = 0;
        for (const wxUniChar c : id) {
            if (c < '0' || c > '9' || number > 999999999L)
                break;
            number = number * 10 + (c.GetValue() - '0');
        }
        // Padding makes text order agree with number order: 9 gets nine leading spaces and 10 gets
        // eight, so 9 comes first.
        key = wxString::Format("%10ld", number);
    } else {
        key = row.Cell(BatchRow::Time);
    }
    return key + wxString::Format(",%zu,", position);
}

std::vector<size_t> Order(const std::vector<BatchRow>& rows, By by)
{
    std::vector<std::pair<wxString, size_t>> keyed;
    std::vector<size_t> others;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].IsRecord())
            keyed.emplace_back(KeyOf(rows[i], by, i), i);
        else
            others.push_back(i);
    }
    // The position within each key makes it unique, so it does not matter that std::sort may
    // reorder equal elements.
    std::sort(keyed.begin(), keyed.end());
    std::vector<size_t> order;
    order.reserve(rows.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

}  // namespace BatchSort
