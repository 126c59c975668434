#ifndef QUENVAR_APP_CATALOGLOADER_H
#define QUENVAR_APP_CATALOGLOADER_H

#include <wx/string.h>

// Loads every *.mo file of one catalog folder (share/quenvar/locale/<lang>)
// as the program's translations. The machine need not have a system
// locale for the language: wxTranslations is used directly. The toolkit's
// own texts follow (ToolkitLanguage). Returns the number of catalogs
// loaded; none leaves every text in English.
int LoadCatalogFolder(const wxString& folder, const wxString& languageCode);

// The locale code of the last LoadCatalogFolder call: the language the
// program runs in (empty before any call).
wxString RunningLanguage();

#endif
