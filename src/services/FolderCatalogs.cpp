#include "services/FolderCatalogs.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

FolderCatalogs::FolderCatalogs(const wxString& folder, const wxString& language)
    : folder_(folder), language_(language)
{
}

wxMsgCatalog* FolderCatalogs::LoadCatalog(const wxString& domain, const wxString& language)
{
    const wxString path = wxFileName(folder_, domain + ".mo").GetFullPath();
    if (wxFileExists(path))
        return wxMsgCatalog::CreateFromFile(path, domain);
    // The toolkit's own catalog stays where the system installed it.
    return domain.StartsWith("wxstd") ? wxFileTranslationsLoader().LoadCatalog(domain, language) : nullptr;
}

wxArrayString FolderCatalogs::GetAvailableTranslations(const wxString&) const
{
    wxArrayString languages;
    languages.Add(language_);
    return languages;
}

int FolderCatalogs::LoadInto(wxTranslations& translations, const wxString& folder, const wxString& language)
{
    if (!wxDirExists(folder))
        return 0;
    translations.SetLanguage(language);
    translations.SetLoader(new FolderCatalogs(folder, language));
    // The toolkit's texts (its buttons, the print preview) in the language
    // too. Loaded first, so that ours, searched before it, keep their own
    // words where both catalogs hold a text.
    translations.AddStdCatalog();
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.mo", wxDIR_FILES);
    int loaded = 0;
    for (const wxString& file : files) {
        // The catalogs' own msgid language is left unknown, so that an
        // English catalog (which translates built-in Japanese texts) loads too.
        if (translations.AddCatalog(wxFileName(file).GetName(), wxLANGUAGE_UNKNOWN))
            ++loaded;
    }
    return loaded;
}
