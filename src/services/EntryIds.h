#ifndef QUENVAR_SERVICES_ENTRYIDS_H
#define QUENVAR_SERVICES_ENTRYIDS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <set>

// Chooses the identifier of a new entry. The store finds an entry by its
// identifier and time, and its pictures are named by day and identifier, so
// a new entry must not reuse an identifier of its month file or of a
// picture of its day, whatever the settings' counter says.
namespace EntryIds {

// The identifiers in use: those of the month file's records, and those of
// the pictures <dayStamp>_<id>_... in the year's image folder.
std::set<long> UsedIds(const wxArrayString& recordIds, const wxString& imageFolder, const wxString& dayStamp);

// The identifiers of the pictures in the image folder, by their day stamp:
// UsedIds for every day at once, for a save of many entries.
std::map<wxString, std::set<long>> PictureIdsByDay(const wxString& imageFolder);

// The counter + 1, or 1000 for the first entry of a year saved at the
// present moment; moved on past every identifier in use.
long NextEntryId(long lastId, bool firstOfYear, const std::set<long>& used);

}  // namespace EntryIds

#endif
