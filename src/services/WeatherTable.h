#ifndef QUENVAR_SERVICES_WEATHERTABLE_H
#define QUENVAR_SERVICES_WEATHERTABLE_H

#include <wx/string.h>

#include <vector>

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

// A weather name with the position of its weather.
struct Name {
    wxString text;
    int index = -1;
};
// Every name that a file of either language may give a weather: the
// Japanese names, their translations in the running catalog and in the
// English catalogs (the "*.mo" files of `englishCatalogFolder`).
std::vector<Name> NamesOfBothLanguages(const wxString& englishCatalogFolder);

}  // namespace WeatherTable

#endif
