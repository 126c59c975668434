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

// The most files one commit puts in place or removes: the lines of its
// record (DiaryCommit), which the next lock holder reads and carries out
// while the diary waits. The largest saves stay far below it: the import
// commits 2,000 entries at a time (each its two pictures and its month:
// at most 6,001 lines with the settings), and the batch editor's save of
// a year moves each row with both pictures to a new date or removes them
// (at most 4 lines a row, one more for each month it writes), so a year
// of 50 entries a day takes about 91,000. A save that would stage more is
// refused, and a longer record cannot be one of ours.
constexpr std::uint64_t CommitFiles = 100000;
// A record line names at most two paths inside a year's picture folder,
// each under a file name's limit of 255 bytes, and two numbers; the record
// adds a heading, its state and an end mark. Anything larger is not read.
constexpr std::uint64_t CommitRecordLine = 1024;
constexpr std::uint64_t CommitRecordBytes = (CommitFiles + 3) * CommitRecordLine;

// The limit for the file at `path`: month files by their name, every other
// text file the program keeps as a settings file.
std::uint64_t ForTextFile(const wxString& path);

// Lowers both limits for tests, so that a full file takes kilobytes rather
// than hundreds of megabytes; zeros bring back the program's own.
void SetForTesting(std::uint64_t monthFile, std::uint64_t settingsFile);

}  // namespace FileLimits

#endif
