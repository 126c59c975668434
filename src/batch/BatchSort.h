#ifndef QUENVAR_BATCH_BATCHSORT_H
#define QUENVAR_BATCH_BATCHSORT_H

#include "batch/BatchRow.h"

#include <vector>

// The batch editor's Sort: records ordered by identifier as a number or by
// time text, equal ones by their former position written as text (so the
// rows at 10 and 2 keep the order "10" < "2", as the month files' own sort
// does). Keys are computed once per row.
namespace BatchSort {

enum class By { Id, Date };

// The key of the row at `position`: the identifier right-aligned in ten
// places ("ID:" removed, leading digits, 0 without any) or the time text,
// then "," position ",".
wxString KeyOf(const BatchRow& row, By by, size_t position);

// The rows' new order as former positions: the records by key, then the
// rows that are no record, in their order.
std::vector<size_t> Order(const std::vector<BatchRow>& rows, By by);

}  // namespace BatchSort

#endif
