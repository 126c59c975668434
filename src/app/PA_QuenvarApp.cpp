#include "app/PA_QuenvarApp.h"

#include "app/CatalogLoader.h"
#include "app/LanguageTable.h"
#include "app/VelmoraLanguage.h"
#include "services/Index.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/snglinst.h>

PA_QuenvarApp::PA_QuenvarApp() = default;
PA_QuenvarApp::~PA_QuenvarApp() = default;

bool PA_QuenvarApp::OnInit()
{
    Index index;
    wxString language = "ja_JP";

    if (!wxFileExists(index.currentConfigPath)) {
        VelmoraLanguage dialog(nullptr);
        dialog.ShowModal();
        language = dialog.resultFlag ? dialog.resultCode : wxString("ja_JP");
    }
    LoadCatalogFolder(index.localeFolder + index.separatorText + LanguageTable::FolderOfCode(language), language);
    wxInitAllImageHandlers();
    return true;
}
