#ifndef QUENVAR_MODEL_FILELIMITS_H
#define QUENVAR_MODEL_FILELIMITS_H

#include <wx/string.h>

#include <cstdint>

// The largest files the program reads whole. Far above any real diary's (a
// month of long daily entries is well under a megabyte), they keep a file
// that is not what it claims to be from taking all memory: a larger one is
// refused, naming it, and the program goes on without it. A save never
// makes a file larger than its limit, so that what it writes is read back.
namespace FileLimits {

// A month file, and any other file read whole (pictures, imports): 256 MB.
std::uint64_t MonthFile();
// velmora.cfg, current.cfg, the lists, the designs, saijiki.dat, user.cfg:
// 64 MB.
std::uint64_t SettingsFile();

// The limit for the file at `path`: month files by their name, every other
// text file the program keeps as a settings file.
std::uint64_t ForTextFile(const wxString& path);

// Lowers both limits for tests, so that a full file takes kilobytes rather
// than hundreds of megabytes; zeros bring back the program's own.
void SetForTesting(std::uint64_t monthFile, std::uint64_t settingsFile);

}  // namespace FileLimits

#endif
