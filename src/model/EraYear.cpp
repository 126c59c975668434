/*
 * Walks the era list in its written order and stops at the first pair that starts no later than
 * the year, so the newest-first order decides the result.
 */
#include "model/EraYear.h"

#include "model/Function.h"

#include <wx/tokenzr.h>

wxString EraYear::Text(int year, const wxString& eras)
{
    // Empty tokens are skipped; one would read as start year 0 and match.
    wxStringTokenizer pairs(eras, ",", wxTOKEN_STRTOK);
    while (pairs.HasMoreTokens()) {
        const wxString pair = pairs.GetNextToken();
        const long start = Function::ReadNumber(pair.BeforeFirst(':'));
        if (start > year)
            continue;
        const wxString name = pair.Find(':') == wxNOT_FOUND ? wxString() : pair.AfterFirst(':').BeforeFirst(':');
        if (year == start)
            return name + wxString::FromUTF8("元年");
        // The first year counts as 1: 2024 in an era from 2019 gives 6.
        return name + wxString::Format(L"%ld年", year - start + 1);
    }
    return wxString();
}
