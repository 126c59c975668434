/*
 * Builds one string by appending the fields of each record line in the order given; the rule
 * follows the last entry too, and an empty list gives an empty string.
 */
#include "viewers/EntryText.h"

#include "model/EntryFieldKeys.h"
#include "services/Index.h"

namespace EntryText {

wxString Of(Index& index, const wxArrayString& recordLines)
{
    const wxString rule = "\n" + wxString('-', 59) + "\n";
    wxString text;
    for (const wxString& line : recordLines)
        text << index.GetRecordField(line, EntryFieldKeys::Time) << index.GetRecordField(line, EntryFieldKeys::Weather) << "\n"
             << index.GetRecordField(line, EntryFieldKeys::Theme) << "\n" << index.GetRecordFieldText(line, EntryFieldKeys::Diary) << rule;
    return text;
}

}  // namespace EntryText
