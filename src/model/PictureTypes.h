#ifndef QUENVAR_MODEL_PICTURETYPES_H
#define QUENVAR_MODEL_PICTURETYPES_H

#include <wx/string.h>

#include <vector>

// The picture types an entry can store, known by the file's extension in
// any case, and the file chooser's filter made from them.
namespace PictureTypes {

// Whether a picture name that came from a file (a record, an import) is a
// bare file name that may be joined to a folder: not empty, no separator,
// no "..", not hidden.
bool IsBareName(const wxString& name);
// Whether the entry's stored pictures can be made from the picture at this
// path.
bool IsStorable(const wxString& path);
// The extension a stored copy of the picture keeps: lower case, "jpeg" as
// "jpg"; empty when the type can not be stored.
wxString StoredExtension(const wxString& path);
// Every extension a stored copy can have.
const std::vector<wxString>& StoredExtensions();
// A file-chooser wildcard of two filters: the storable pictures under
// `picturesLabel`, each extension in lower and upper case ("*.jpg;*.JPG;
// *.jpeg;*.JPEG;..."), then every file under `allFilesLabel`.
wxString ChooserWildcard(const wxString& picturesLabel, const wxString& allFilesLabel);

}  // namespace PictureTypes

#endif
