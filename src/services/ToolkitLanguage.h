#ifndef QUENVAR_SERVICES_TOOLKITLANGUAGE_H
#define QUENVAR_SERVICES_TOOLKITLANGUAGE_H

#include <wx/string.h>

// The toolkit's own texts (the calendar's month and day names, the file
// chooser, the print dialog) come from the C library's locale for messages
// and times, which a wx program leaves at "C" (wx keeps GTK from setting it
// from the environment): English, whatever the program's language.
namespace ToolkitLanguage {

// Lets those texts follow `languageCode` ("ja_JP", "en_GB"), whatever
// language the desktop asks for. A code of no language is taken as English.
// False when the system has no locale of the language: GTK's texts follow
// it all the same, the calendar's names stay English.
bool Follow(const wxString& languageCode);

}  // namespace ToolkitLanguage

#endif
