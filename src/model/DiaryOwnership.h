#ifndef QUENVAR_MODEL_DIARYOWNERSHIP_H
#define QUENVAR_MODEL_DIARYOWNERSHIP_H

#include <wx/string.h>

// One writer per diary, whatever the home folder: the process that opens a
// diary holds an flock on a file inside the diary folder for as long as the
// diary stays its current one. The system drops it when the process dies, so
// a crash never locks a diary out.
class DiaryOwnership {
public:
    enum class Claim {
        Ours,           // this process holds the diary now
        HeldByAnother,  // another process holds it: nothing changed
        NoLockFile      // no lock file could be made or opened there
    };

    // Takes the diary for this process; the diary held before is let go
    // only once the new one is held.
    static Claim Take(const wxString& diaryFolder);
    // True when another process holds the diary (never for the one this
    // process holds).
    static bool HeldByAnother(const wxString& diaryFolder);
    // Lets go of the diary this process holds.
    static void Release();
};

#endif
