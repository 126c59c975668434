/*
 * Converts paths between wxString and native bytes, and splits them at the last slash as plain
 * text; only RealPath asks the file system.
 */
#include "model/FilePaths.h"

#include <climits>
#include <cstdlib>

namespace FilePaths {

std::string NativePath(const wxString& path)
{
    return std::string(path.fn_str());
}

wxString WidePath(const std::string& path)
{
    return wxString(path.c_str(), wxConvFile);
}

std::string FolderOf(const std::string& path)
{
    // For "/a" the slash is at 0, so one character is kept and the result is "/", not an empty
    // text.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string FolderOfRelative(const std::string& relative)
{
    const size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

std::string RealPath(const std::string& path)
{
    char resolved[PATH_MAX];
    // realpath fails when the path does not exist, so a file not yet created gives an empty text.
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

}  // namespace FilePaths
