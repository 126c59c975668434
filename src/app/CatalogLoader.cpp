#include "app/CatalogLoader.h"

#include "services/FolderCatalogs.h"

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
    return FolderCatalogs::LoadInto(*translations, folder, languageCode);
}
