#ifndef QUENVAR_MODEL_WAITINGSAVES_H
#define QUENVAR_MODEL_WAITINGSAVES_H

#include <wx/string.h>

#include <string>

// The diaries of this process whose last save is kept by its commit record
// but could not yet be finished, each with the file it waits on. While a
// save waits, nothing in its diary is written: every write of SafeFile asks
// HoldsBack first, so that no writer goes over what a kept save has yet to
// put in place. DiaryRecovery notes and clears the waits. Diaries are known
// by their real folders, so that a diary reached through a linked folder
// holds back its writers too.
namespace WaitingSaves {

// Notes that the record in the diary folder `diary` (a native path) waits
// on `file`.
void Note(const std::string& diary, const wxString& file);
// Notes that nothing waits in the diary folder any more.
void Clear(const std::string& diary);
// Whether a write to `path` (native) lands in a diary whose save waits;
// `waitingFile` then names the file it waits on.
bool HoldsBack(const std::string& path, wxString& waitingFile);

}  // namespace WaitingSaves

#endif
