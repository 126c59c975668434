#ifndef QUENVAR_SERVICES_ENTRYSAVEREFUSAL_H
#define QUENVAR_SERVICES_ENTRYSAVEREFUSAL_H

#include "services/EntryDraft.h"

#include <wx/string.h>

#include <cstdint>

// Why a step of the entry road refused a save, and the file concerned (the
// time, for an entry on no day of the diary).
struct EntrySaveRefusal {
    EntrySaveFailure failure = EntrySaveFailure::None;
    wxString file;
    std::uint64_t fileLimit = 0;                    // for FileFull
    PictureVerdict picture = PictureVerdict::Fine;  // for PictureRefused

    // A chosen picture at `path` refused for `verdict`.
    static EntrySaveRefusal OfPicture(PictureVerdict verdict, const wxString& path)
    {
        return {EntrySaveFailure::PictureRefused, path, 0, verdict};
    }

    // Gives a road's answer (an entry's, a batch's, a records save's) the
    // reason and the file.
    template <class Answer>
    Answer& Tell(Answer& answer) const
    {
        answer.failure = failure;
        answer.file = file;
        answer.fileLimit = fileLimit;
        answer.picture = picture;
        return answer;
    }
};

#endif
