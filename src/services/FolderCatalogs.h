#ifndef QUENVAR_SERVICES_FOLDERCATALOGS_H
#define QUENVAR_SERVICES_FOLDERCATALOGS_H

#include <wx/translation.h>

// Reads "<folder>/<domain>.mo" whatever language wx asks for: the folder
// already is the language's. The toolkit's own catalog comes from the
// system's catalogs.
class FolderCatalogs : public wxTranslationsLoader {
public:
    FolderCatalogs(const wxString& folder, const wxString& language);

    // Gives `translations` the language, the toolkit's catalog of it and
    // every catalog of the folder, whose texts win over the toolkit's; how
    // many of the folder's were loaded.
    static int LoadInto(wxTranslations& translations, const wxString& folder, const wxString& language);

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override;
    wxArrayString GetAvailableTranslations(const wxString& domain) const override;

private:
    wxString folder_;
    wxString language_;
};

#endif
