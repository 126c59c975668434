#ifndef QUENVAR_APP_LANGUAGETABLE_H
#define QUENVAR_APP_LANGUAGETABLE_H

#include <wx/arrstr.h>
#include <wx/string.h>

// The languages the program can be switched to: a catalog folder name, the
// English name shown (through the catalogs) and the locale code stored.
struct LanguageRow {
    const char* folder;
    const char* name;
    const char* code;
};

namespace LanguageTable {

const LanguageRow* Begin();
const LanguageRow* End();

// The translated names of the languages whose catalog folder exists under
// `localeFolder` + `separator`, in table order.
wxArrayString ListPresentNames(const wxString& localeFolder, const wxString& separator);

// The code of the language whose translated name is `name` ("Japanese"
// first, then table order); `fallback` when none matches.
wxString CodeForName(const wxString& name, const wxString& fallback);

// The language offered at the very first start: the system's language
// (`systemCode`, such as "ja_JP" or "de") when a catalog folder exists for
// it, else English.
wxString FirstStartCode(const wxString& systemCode, const wxString& localeFolder, const wxString& separator);

// The catalog folder name of a locale code: the part before its first "_".
wxString FolderOfCode(const wxString& code);

}  // namespace LanguageTable

#endif
