#ifndef QUENVAR_SERVICES_WEATHERTABLE_H
#define QUENVAR_SERVICES_WEATHERTABLE_H

#include <wx/string.h>

// The thirty weather codes in their fixed order: position + 1 numbers the
// icons (weather01.png .. weather30.png); the names are catalog texts whose
// untranslated form is Japanese.
namespace WeatherTable {

constexpr int Count = 30;

// The zero-based position of a code (exact match), or -1.
int IndexOfCode(const wxString& code);
wxString CodeAt(int index);
// The name at a position, through the message catalog.
wxString TranslatedNameAt(int index);

}  // namespace WeatherTable

#endif
