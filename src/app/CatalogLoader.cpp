#include "app/CatalogLoader.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/translation.h>

namespace {

// Reads "<folder>/<domain>.mo" whatever language wx asks for: the folder
// already is the language's.
class FolderCatalogs : public wxTranslationsLoader {
public:
    FolderCatalogs(const wxString& folder, const wxString& language) : folder_(folder), language_(language) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        const wxString path = wxFileName(folder_, domain + ".mo").GetFullPath();
        return wxFileExists(path) ? wxMsgCatalog::CreateFromFile(path, domain) : nullptr;
    }

    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString languages;
        languages.Add(language_);
        return languages;
    }

private:
    wxString folder_;
    wxString language_;
};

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
    if (!wxDirExists(folder))
        return 0;
    translations->SetLanguage(languageCode);
    translations->SetLoader(new FolderCatalogs(folder, languageCode));

    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.mo", wxDIR_FILES);
    int loaded = 0;
    for (const wxString& file : files) {
        // The catalogs' own msgid language is left unknown, so that an
        // English catalog (which translates built-in Japanese texts) loads too.
        if (translations->AddCatalog(wxFileName(file).GetName(), wxLANGUAGE_UNKNOWN))
            ++loaded;
    }
    return loaded;
}
