#include "services/EntrySaveFailureText.h"

#include <wx/intl.h>

wxString EntrySaveFailureText(EntrySaveFailure failure, const wxString& file)
{
    switch (failure) {
    case EntrySaveFailure::EntryGone:
        return wxString::Format(_("The entry is no longer in %s: it was removed or changed elsewhere."), file);
    case EntrySaveFailure::DamagedFile:
        return wxString::Format(_("%s holds text that cannot be read (bytes that are not UTF-8). It is left as it "
                                  "is; mend or remove those bytes, then save again."),
                                file);
    case EntrySaveFailure::UnreadableFile:
        return wxString::Format(_("%s cannot be read."), file);
    case EntrySaveFailure::WriteProtected:
        return wxString::Format(_("%s is write-protected."), file);
    case EntrySaveFailure::DiskFull:
        return wxString::Format(_("There is no room left on the disk for %s."), file);
    default:
        return wxString::Format(_("%s could not be written."), file);
    }
}
