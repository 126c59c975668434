#ifndef QUENVAR_MODEL_FILELIMITS_H
#define QUENVAR_MODEL_FILELIMITS_H

#include <wx/string.h>

#include <cstdint>

// The largest files the program reads whole. Far above any real diary's (a
// month of long daily entries is well under a megabyte), they keep a file
// that is not what it claims to be from taking all memory: a larger one is
// refused, naming it, and the program goes on without it.
namespace FileLimits {

// A month file, and any other file read whole (pictures, imports).
constexpr std::uint64_t MonthFile = std::uint64_t{256} << 20;
// velmora.cfg, current.cfg, the lists, the designs, saijiki.dat, user.cfg.
constexpr std::uint64_t SettingsFile = std::uint64_t{64} << 20;

// The limit for the file at `path`: month files by their name, every other
// text file the program keeps as a settings file.
std::uint64_t ForTextFile(const wxString& path);

}  // namespace FileLimits

#endif
