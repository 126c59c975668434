/*
 * Reads the bytes of the files that share a prefix into memory at construction; Restore later
 * compares the folder with them. Both go through Names(), which lists the folder afresh at each
 * call, so the object must be built before the first write it is to undo.
 */
#include "services/PictureSnapshot.h"

#include "model/SafeFile.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>

PictureSnapshot::PictureSnapshot(const wxString& folder, const wxString& prefix) : folder_(folder), prefix_(prefix)
{
    for (const wxString& name : Names()) {
        std::string bytes;
        if (SafeFile::ReadAll(folder_ + name, bytes))
            files_.emplace_back(name, std::move(bytes));
    }
}

void PictureSnapshot::Restore() const
{
    wxLogNull quiet;
    for (const wxString& name : Names()) {
        const auto kept =
            std::find_if(files_.begin(), files_.end(), [&](const auto& file) { return file.first == name; });
        std::string bytes;
        if (kept == files_.end())
            wxRemoveFile(folder_ + name);
        else if (!SafeFile::ReadAll(folder_ + name, bytes) || bytes != kept->second)
            SafeFile::Replace(folder_ + name, kept->second);
    }
}

wxArrayString PictureSnapshot::Names() const
{
    wxArrayString names;
    wxLogNull quiet;
    wxDir dir(folder_);
    wxString name;
    if (dir.IsOpened())
        for (bool more = dir.GetFirst(&name, prefix_ + "*", wxDIR_FILES); more; more = dir.GetNext(&name))
            names.Add(name);
    return names;
}
