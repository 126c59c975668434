#include "services/ToolkitLanguage.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The C library's own locale, with UTF-8 as its codeset: English texts.
const char* const Neutral = "C.UTF-8";

// A code made of letters and "_" only: the settings file is the user's to
// edit, and the code becomes part of the catalogs' paths.
bool IsLanguageCode(const std::string& code)
{
    return !code.empty() && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_") ==
                                std::string::npos;
}

}  // namespace

bool ToolkitLanguage::Follow(const wxString& languageCode)
{
    const std::string asked = languageCode.utf8_string();
    const std::string code = IsLanguageCode(asked) ? asked : "en_GB";
    // GTK reads the names the C library gives in the codeset of the
    // character types, which is ASCII in the "C" locale a wx program
    // starts in: the character types keep C's rules, with UTF-8.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, Neutral);
    const std::string own = code + ".UTF-8";
    const bool found = std::setlocale(LC_MESSAGES, own.c_str()) && std::setlocale(LC_TIME, own.c_str());
    if (!found) {
        std::setlocale(LC_MESSAGES, Neutral);
        std::setlocale(LC_TIME, Neutral);
    }
    // The C library's catalogs take the desktop's list of languages first,
    // and only that list when the locale is missing (but not "C").
    const size_t cut = code.find('_');
    const std::string languages = cut == std::string::npos ? code : code + ":" + code.substr(0, cut);
    ::setenv("LANGUAGE", languages.c_str(), 1);
    return found;
}
