#ifndef QUENVAR_SERVICES_ENTRYIDS_H
#define QUENVAR_SERVICES_ENTRYIDS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>

class Start;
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
// present moment; moved on past every identifier in use and every one the
// diary holds.
long NextEntryId(long lastId, bool firstOfYear, const std::set<long>& used, const std::set<long>& held);

// The identifiers the diary's month files hold, so that a new entry takes
// none of them even where the counter in the settings lags behind (a diary
// written by another program). The month files are read for them, their
// identifiers only, when the counter `lastId` is not the one this process
// last stored: on the first save, and after another process stored
// entries or the diary was replaced. Each entry this process stores joins
// the set, its identifier becoming the counter (Given). The caller holds
// the diary's lock for as long as it uses the set.
const std::set<long>& HeldIds(const Start& diary, long lastId);
void Given(const Start& diary, long id);

}  // namespace EntryIds

#endif
