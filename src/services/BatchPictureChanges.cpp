/*
 * Only gathers and empties a path list; deletes no file.
 */
#include "services/BatchPictureChanges.h"

void BatchPictureChanges::RemoveWhenSaved(const wxString& path)
{
    removeWhenSaved_.Add(path);
}

void BatchPictureChanges::Clear()
{
    removeWhenSaved_.clear();
}
