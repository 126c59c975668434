#include "common/VersionCheck.h"

#include "common/MainSettings.h"
#include "services/Index.h"

wxString RunVersionCheck(Index& index, const MainSettings& settings)
{
    if (settings.getInfo != "YES" || !index.AdvanceRunCount())
        return wxString();
    int pageVersion = 0;
    int pageInfoNumber = 0;
    wxString failure;
    if (!index.FetchVersionInfo(pageVersion, pageInfoNumber, failure))
        return wxString();
    bool newAnnouncements = false;
    const wxString news = settings.NewsMessage(pageVersion, pageInfoNumber, newAnnouncements);
    if (newAnnouncements)
        index.WriteSettingLines(wxArrayString(1, wxString::Format("GEN_INFO_NUMBER=%d", pageInfoNumber)));
    return " " + news;
}
