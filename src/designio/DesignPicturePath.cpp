/*
 * Turns a picture's path into the form a design stores, trying the diary folder only if the design
 * folder did not match, and cuts a path down to its folder.
 */
#include "designio/DesignPicturePath.h"

namespace {

// The path with `folder` replaced by `marker` when it lies below it.
bool ReplaceFolder(wxString& path, const wxString& folder, const wxString& marker, const wxString& separator)
{
    if (folder.empty() || !path.StartsWith(folder + separator))
        return false;
    // The rest keeps its leading separator: "/d/sys/a.png" under "/d/sys" gives "$(sys)/a.png".
    path = marker + path.substr(folder.length());
    return true;
}

}  // namespace

wxString DesignPicturePath::Mark(const wxString& path, const wxString& designFolder, const wxString& diaryFolder,
                                 const wxString& separator)
{
    wxString marked = path;
    if (!ReplaceFolder(marked, designFolder, "$(sys)", separator))
        ReplaceFolder(marked, diaryFolder, "$(user)", separator);
    // Done only after the folders are compared, as they are matched with the given separator.
    marked.Replace(separator, "/");
    marked.Replace("\\", "/");
    return marked;
}

wxString DesignPicturePath::FolderOf(const wxString& path, const wxString& separator)
{
    const size_t last = path.rfind(separator);
    return last == wxString::npos ? wxString() : path.substr(0, last);
}
