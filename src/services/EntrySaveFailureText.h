#ifndef QUENVAR_SERVICES_ENTRYSAVEFAILURETEXT_H
#define QUENVAR_SERVICES_ENTRYSAVEFAILURETEXT_H

#include "services/EntryDraft.h"

#include <wx/string.h>

// Why an entry was not stored, in words for the user, naming the file.
wxString EntrySaveFailureText(EntrySaveFailure failure, const wxString& file);

#endif
