/*
 * Adds no state to Config; the check ignores both its arguments.
 */
#include "model/Edit.h"

Edit::Edit() = default;
Edit::~Edit() = default;

bool Edit::CheckDataFile(const wxString&, const wxString&) const
{
    return false;
}
