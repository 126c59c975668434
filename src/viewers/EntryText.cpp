#include "viewers/EntryText.h"

#include "services/Index.h"

namespace EntryText {

wxString Of(Index& index, const wxArrayString& recordLines)
{
    const wxString rule = "\n" + wxString('-', 59) + "\n";
    wxString text;
    for (const wxString& line : recordLines)
        text << index.GetRecordField(line, "time") << index.GetRecordField(line, "weather") << "\n"
             << index.GetRecordField(line, "theme") << "\n" << index.GetRecordFieldText(line, "diary") << rule;
    return text;
}

}  // namespace EntryText
