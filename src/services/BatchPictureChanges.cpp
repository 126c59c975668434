#include "services/BatchPictureChanges.h"

#include <wx/filefn.h>
#include <wx/log.h>

BatchPictureChanges::~BatchPictureChanges()
{
    Discarded();
}

void BatchPictureChanges::RemoveWhenSaved(const wxString& path)
{
    removeWhenSaved_.Add(path);
}

void BatchPictureChanges::AddedUntilSaved(const wxString& path)
{
    addedUntilSaved_.Add(path);
}

void BatchPictureChanges::Saved()
{
    removeWhenSaved_.clear();
    addedUntilSaved_.clear();
}

void BatchPictureChanges::Discarded()
{
    wxLogNull quiet;
    for (const wxString& path : addedUntilSaved_)
        if (wxFileExists(path))
            wxRemoveFile(path);
    addedUntilSaved_.clear();
    removeWhenSaved_.clear();
}
