#include "services/EntryIds.h"

#include <wx/dir.h>
#include <wx/log.h>

namespace {

bool ReadId(const wxString& text, long& id)
{
    return !text.empty() && text.ToLong(&id);
}

}  // namespace

std::set<long> EntryIds::UsedIds(const wxArrayString& recordIds, const wxString& imageFolder,
                                     const wxString& dayStamp)
{
    std::set<long> used;
    long id = 0;
    for (const wxString& text : recordIds)
        if (ReadId(text, id))
            used.insert(id);

    wxLogNull quiet;
    wxDir folder(imageFolder);
    if (dayStamp.empty() || !folder.IsOpened())
        return used;
    const wxString prefix = dayStamp + "_";
    wxString name;
    for (bool more = folder.GetFirst(&name, prefix + "*", wxDIR_FILES); more; more = folder.GetNext(&name))
        if (ReadId(name.Mid(prefix.length()).BeforeFirst('_'), id))
            used.insert(id);
    return used;
}

long EntryIds::NextEntryId(long lastId, bool firstOfYear, const std::set<long>& used)
{
    long id = firstOfYear ? 1000 : lastId + 1;
    while (used.count(id))
        ++id;
    return id;
}
