/*
 * Gathers the numbers taken by records and by picture file names into sets, from which NextEntryId
 * picks the first free one; text that is not a whole number is skipped.
 */
#include "services/EntryIds.h"

#include <wx/dir.h>
#include <wx/log.h>

namespace {

bool ReadId(const wxString& text, long& id)
{
    return !text.empty() && text.ToLong(&id);
}

// The identifiers of the pictures <day>_<id>_... whose names match the
// pattern, by day.
std::map<wxString, std::set<long>> PictureIds(const wxString& imageFolder, const wxString& pattern)
{
    std::map<wxString, std::set<long>> used;
    if (imageFolder.empty())
        return used;
    // Keeps wxDir from reporting a folder it cannot open, which here just counts as holding no
    // pictures.
    wxLogNull quiet;
    wxDir folder(imageFolder);
    if (!folder.IsOpened())
        return used;
    wxString name;
    long id = 0;
    // For example, 20240305_1007_lin.png adds 1007 under 20240305.
    for (bool more = folder.GetFirst(&name, pattern, wxDIR_FILES); more; more = folder.GetNext(&name))
        if (ReadId(name.AfterFirst('_').BeforeFirst('_'), id))
            used[name.BeforeFirst('_')].insert(id);
    return used;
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
    // A batch save passes no day and adds the picture identifiers of its days itself.
    if (dayStamp.empty())
        return used;
    std::map<wxString, std::set<long>> pictures = PictureIds(imageFolder, dayStamp + "_*");
    used.insert(pictures[dayStamp].begin(), pictures[dayStamp].end());
    return used;
}

std::map<wxString, std::set<long>> EntryIds::PictureIdsByDay(const wxString& imageFolder)
{
    return PictureIds(imageFolder, "*_*");
}

long EntryIds::NextEntryId(long lastId, bool firstOfYear, const std::set<long>& used)
{
    long id = firstOfYear ? 1000 : lastId + 1;
    // With lastId 1006 and both 1007 and 1008 used, the result is 1009; gaps below the start stay
    // unfilled.
    while (used.count(id))
        ++id;
    return id;
}
