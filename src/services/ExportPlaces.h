#ifndef QUENVAR_SERVICES_EXPORTPLACES_H
#define QUENVAR_SERVICES_EXPORTPLACES_H

#include <wx/string.h>

// Where an export may write: the export file, style.xsl beside it, and the
// picture folder that it empties and fills. None of them is reached
// through a symbolic link, and none lies inside the current diary's
// folder, current.cfg or the resource tree, whose files an export would
// otherwise overwrite or delete.
namespace ExportPlaces {

// The path as a write reaches it: its folder with every link resolved,
// its last part as it stands.
wxString RealPath(const wxString& path);
bool IsLink(const wxString& path);

// Why an export must not write the file at `path`, for the user; empty
// when it may.
wxString FileRefusal(const wxString& path);
// The same for a folder whose files an export deletes; it may not be the
// working folder either, which holds current.cfg.
wxString FolderRefusal(const wxString& path);

}  // namespace ExportPlaces

#endif
