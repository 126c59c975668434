#ifndef QUENVAR_SERVICES_ENTRYSAVEFAILURETEXT_H
#define QUENVAR_SERVICES_ENTRYSAVEFAILURETEXT_H

#include "services/EntrySaveRefusal.h"

#include <wx/string.h>

#include <cstdint>

// Why an entry was not stored, in words for the user, naming the file (and,
// when it is full, `fileLimit`, the size it may not pass; for a picture
// refused, its verdict).
wxString EntrySaveFailureText(const EntrySaveRefusal& refusal);

// The same for a road's answer (an entry's, a batch's, a records save's).
template <class Answer>
wxString EntrySaveFailureText(const Answer& answer)
{
    return EntrySaveFailureText(EntrySaveRefusal{answer.failure, answer.file, answer.fileLimit, answer.picture});
}

#endif
