#include "services/EntrySaveFailureText.h"

#include "model/Function.h"
#include "services/FileRefusalText.h"
#include "services/PictureRefusalText.h"

#include <wx/intl.h>

wxString EntrySaveFailureText(const EntrySaveRefusal& why)
{
    const EntrySaveFailure failure = why.failure;
    const wxString& file = why.file;
    // A pipe, a device or a file far too large where the file should be
    // says so, whatever step found it.
    const wxString refusal = failure == EntrySaveFailure::UnreadableFile || failure == EntrySaveFailure::WriteFailed
                                 ? FileRefusalText(file)
                                 : wxString();
    if (!refusal.empty())
        return refusal;
    switch (failure) {
    case EntrySaveFailure::EntryGone:
        // TRANSLATORS: %s is the path of the month file that held the entry.
        return wxString::Format(_("The entry is no longer in %s: it was removed or changed elsewhere."), file);
    case EntrySaveFailure::DamagedFile:
        // TRANSLATORS: %s is the path of a month file.
        return wxString::Format(_("%s holds text that cannot be read (bytes that are not UTF-8). It is left as it "
                                  "is; mend or remove those bytes, then save again."),
                                file);
    case EntrySaveFailure::UnreadableFile:
        // TRANSLATORS: %s is the path of a month file.
        return wxString::Format(_("%s cannot be read."), file);
    case EntrySaveFailure::WriteProtected:
        // TRANSLATORS: %s is the path of a month file.
        return wxString::Format(_("%s is write-protected."), file);
    case EntrySaveFailure::EarlierSaveWaits:
        return EarlierSaveWaitsText(file);
    case EntrySaveFailure::DiskFull:
        // TRANSLATORS: %s is the path of a month file.
        return wxString::Format(_("There is no room left on the disk for %s."), file);
    case EntrySaveFailure::InputOutput:
        return InputOutputText(file);
    case EntrySaveFailure::NotAFolder:
        // TRANSLATORS: %s is the path of a file that stands where the diary keeps a folder (a year's folder).
        return wxString::Format(_("%s is a file, but the diary needs a folder there. Move or rename the file, then "
                                  "save again."),
                                file);
    case EntrySaveFailure::FileFull:
        return FullFileText(file, why.fileLimit);
    case EntrySaveFailure::PictureRefused:
        return PictureRefusalText(why.picture, file);
    case EntrySaveFailure::NotADiaryDay: {
        // `file` is the entry's time: its date is named.
        const wxString date = Function().GetDatePart(file);
        // TRANSLATORS: %s is a date as the entry gives it, such as 0026/12/14; the numbers are years.
        return wxString::Format(_("The date %s cannot be stored: an entry's date must be a real day between the "
                                  "years %ld and %ld."),
                                date.empty() ? file : date, Function::FirstDiaryYear, Function::LastDiaryYear);
    }
    default:
        // TRANSLATORS: %s is the path of a month file.
        return wxString::Format(_("%s could not be written."), file);
    }
}
