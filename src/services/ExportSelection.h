#ifndef QUENVAR_SERVICES_EXPORTSELECTION_H
#define QUENVAR_SERVICES_EXPORTSELECTION_H

#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class Index;

// Which of the handed entries an export or its preview takes.
namespace ExportSelection {

// The entries dated from `start` to `end`, both days included, in their
// order. A bound that is not year/month/day (such as "2010/1") or is not a
// date leaves that side open; an entry whose time does not parse is
// dropped by either bound.
RecordLines InDateRange(Index& index, const RecordLines& lines, const wxString& start, const wxString& end);

// The last `count` entries, in their order.
wxArrayString LastEntries(const RecordLines& lines, size_t count);

}  // namespace ExportSelection

#endif
