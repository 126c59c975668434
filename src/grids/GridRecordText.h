#ifndef QUENVAR_GRIDS_GRIDRECORDTEXT_H
#define QUENVAR_GRIDS_GRIDRECORDTEXT_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string_view>

class Config;

// What the grid views read out of a record line.
namespace GridRecordText {

// The record's date as year, month and day; false when its time field
// names no real day, such a record has no place in a grid.
bool ReadDate(std::string_view record, int& year, int& month, int& day);
// The per-year grid's cell contents: "Thema&Diary" theme and diary with a
// space between them, "Thema" the theme, anything else the diary text.
wxString FilerContents(const Config& model, const wxString& record, const wxString& choice);
// The list grid's contents column: "Thema" the theme, "Diary" the diary
// text, anything else both run together; without line breaks.
wxString ListContents(const Config& model, const wxString& record, const wxString& choice);

}  // namespace GridRecordText

#endif
