#ifndef QUENVAR_SERVICES_FILEREFUSALTEXT_H
#define QUENVAR_SERVICES_FILEREFUSALTEXT_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>

// Why the program neither reads nor replaces the file at `path`, in words
// for the user naming it: it is not a plain file (a pipe, a device, a
// folder, a link to one or to nothing), or it is beyond the size the
// program reads. Empty when it is missing or a plain file within its limit.
wxString FileRefusalText(const wxString& path);
// The same for a file that is read with `limit` rather than as a text file
// of the diary (FileLimits::ForTextFile).
wxString FileRefusalText(const wxString& path, std::uint64_t limit);
// Why a save into the file at `path` was refused when it would have made
// the file larger than `limit`, the size the program reads it back with:
// the file is full.
wxString FullFileText(const wxString& path, std::uint64_t limit);
// Why a write of the file or folder at `path` failed when the disk reported
// an input/output error.
wxString InputOutputText(const wxString& path);
// Why nothing is saved while an earlier save, kept by its record, still
// waits on the file or folder at `path`.
wxString EarlierSaveWaitsText(const wxString& path);
// The message, followed by the refusal of the file at `path` when there is
// one, or by FullFileText, InputOutputText or EarlierSaveWaitsText when the
// last failed write was refused for that, so that a failure to save a list
// says why.
wxString WithFileRefusal(const wxString& message, const wxString& path);
// The same for a file that is read with `limit`.
wxString WithFileRefusal(const wxString& message, const wxString& path, std::uint64_t limit);
// The refusals of the files the program reads for the current diary: its
// settings, lists, designs and registered month files, current.cfg and the
// password; one text a refused file.
wxArrayString DiaryFileRefusals();

#endif
