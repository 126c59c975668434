#ifndef QUENVAR_SERVICES_UNFINISHEDSAVETEXT_H
#define QUENVAR_SERVICES_UNFINISHEDSAVETEXT_H

#include "model/CommitAnswer.h"

#include <wx/string.h>

// What a save that is made but not yet finished waits on, in words for the
// user: the save is kept, and when the rest is done. Empty when nothing
// waits.
wxString UnfinishedSaveText(const UnfinishedStep& unfinished);

#endif
