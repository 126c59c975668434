#ifndef QUENVAR_SERVICES_ENTRYSAVEFAILURETEXT_H
#define QUENVAR_SERVICES_ENTRYSAVEFAILURETEXT_H

#include "services/EntryDraft.h"

#include <wx/string.h>

#include <cstdint>

// Why an entry was not stored, in words for the user, naming the file (and,
// when it is full, `fileLimit`, the size it may not pass).
wxString EntrySaveFailureText(EntrySaveFailure failure, const wxString& file, std::uint64_t fileLimit);

#endif
