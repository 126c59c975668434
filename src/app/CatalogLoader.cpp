#include "app/CatalogLoader.h"

#include "services/FolderCatalogs.h"
#include "services/ToolkitLanguage.h"

#include <wx/translation.h>

namespace {

wxString& LoadedLanguage()
{
    static wxString language;
    return language;
}

}  // namespace

wxString RunningLanguage()
{
    return LoadedLanguage();
}

int LoadCatalogFolder(const wxString& folder, const wxString& languageCode)
{
    LoadedLanguage() = languageCode;
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    const int loaded = FolderCatalogs::LoadInto(*translations, folder, languageCode);
    // The toolkit's calendar and dialogs in the language the program shows:
    // English when no catalog of the language is there.
    ToolkitLanguage::Follow(loaded > 0 ? languageCode : wxString("en_GB"));
    return loaded;
}
