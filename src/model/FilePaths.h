#ifndef QUENVAR_MODEL_FILEPATHS_H
#define QUENVAR_MODEL_FILEPATHS_H

#include <wx/string.h>

#include <string>

// Paths as the file system takes them (native, in the file name encoding)
// and as the user reads them, and the few steps of path arithmetic that the
// writes of the diary share.
namespace FilePaths {

std::string NativePath(const wxString& path);
wxString WidePath(const std::string& path);
// The folder that holds the file at the path: "/" for a file at the root,
// "." for a bare name.
std::string FolderOf(const std::string& path);
// The folder part of a path relative to a folder: empty for a name at its
// top.
std::string FolderOfRelative(const std::string& relative);
// The path with every link resolved; empty when it cannot be resolved.
std::string RealPath(const std::string& path);

}  // namespace FilePaths

#endif
