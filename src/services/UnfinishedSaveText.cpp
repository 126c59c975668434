#include "services/UnfinishedSaveText.h"

#include <wx/intl.h>

wxString UnfinishedSaveText(const UnfinishedStep& unfinished)
{
    if (unfinished.empty())
        return wxString();
    if (!unfinished.kept)
        // TRANSLATORS: %s is a folder of the diary.
        return wxString::Format(_("Saved, but the last step of the save failed on %s and could not be noted to be "
                                  "done again. If the computer stops before the disk has written everything, the "
                                  "save may be lost: check the disk, then save again."),
                                unfinished.file);
    if (unfinished.inPlace)
        // TRANSLATORS: %s is a file or folder of the diary.
        return wxString::Format(_("Saved, but the last step of the save failed on %s. The save is kept; that step "
                                  "is done again the next time the diary is changed or opened."),
                                unfinished.file);
    // TRANSLATORS: %s is a file of the diary.
    return wxString::Format(_("Saved, but %s could not be put in place yet. The save is kept; the file is put in "
                              "place the next time the diary is changed or opened."),
                            unfinished.file);
}
