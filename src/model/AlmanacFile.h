#ifndef QUENVAR_MODEL_ALMANACFILE_H
#define QUENVAR_MODEL_ALMANACFILE_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <vector>

// saijiki.dat, the almanac's file: free text for each month of any year,
// one line a filled cell, every line ending in "\n".
//
//     2,2024/03,plum<br>rain<comma> warm,
//
// is March 2024 holding "plum\nrain, warm": kind "2", the cell key
// (year, "/", two-digit month), the text with each line break written as
// "<br>" and then each comma as "<comma>", and a closing comma. An older
// kind "1" is still read: "1", U+0007, the key, U+0007, the text with U+0008
// for each line break, U+0007. Only kind "2" is written.
namespace AlmanacFile {

const int MonthCount = 12;

// The twelve month texts of one year, January first.
using YearColumn = std::array<wxString, MonthCount>;

// The key ("2024/03") and the unescaped text of a line; both empty for a
// line of no known kind. A kind "2" text runs up to the line's last comma,
// so a comma written by hand stays part of it.
wxString LineKey(const wxString& line);
wxString LineText(const wxString& line);
// The key's year and month; 0 where the key holds no number.
long LineYear(const wxString& line);
long LineMonth(const wxString& line);

// The kind "2" line of a cell, without its "\n".
wxString MakeLine(int year, int month, const wxString& text);

// The month texts of `period` years from `firstYear`, as the lines give
// them; a later line for a cell wins.
std::vector<YearColumn> Cells(const wxArrayString& lines, int firstYear, int period);

// The file's lines after saving the shown years: every line of another
// year, or of no month 1 to 12, kept as it stands; each shown cell that
// holds more than line breaks written as one kind "2" line; all sorted by
// their character codes.
wxArrayString Merge(const wxArrayString& lines, int firstYear, const std::vector<YearColumn>& shown);

// The file text of the lines, each followed by "\n".
wxString Compose(const wxArrayString& lines);

// Reads the non-empty lines of the file, creating it empty when it is
// missing. False when it exists but cannot be read or holds bytes that are
// not UTF-8: the lines then are what could be decoded, and the file must
// not be replaced by a save of them.
bool Read(const wxString& path, wxArrayString& lines);
// Replaces the file with the lines through the safe write path. False, with
// the file unchanged, when it cannot be written, is write-protected, or
// exists but could not be read.
bool Write(const wxString& path, const wxArrayString& lines);

}  // namespace AlmanacFile

#endif
