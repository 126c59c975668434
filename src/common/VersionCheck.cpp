/*
 * Runs the checks in turn, from setting to run count to page, and returns an empty text at the
 * first that does not pass.
 */
#include "common/VersionCheck.h"

#include "common/MainSettings.h"
#include "model/SettingsKeys.h"
#include "services/Index.h"

wxString RunVersionCheck(Index& index, const MainSettings& settings)
{
    // The setting is asked first, so with checks off the run count does not move.
    if (settings.getInfo != SettingsKeys::YesNo::Yes || !index.AdvanceRunCount())
        return wxString();
    int pageVersion = 0;
    int pageInfoNumber = 0;
    wxString failure;
    if (!index.FetchVersionInfo(pageVersion, pageInfoNumber, failure))
        return wxString();
    bool newAnnouncements = false;
    const wxString news = settings.NewsMessage(pageVersion, pageInfoNumber, newAnnouncements);
    if (newAnnouncements)
        index.WriteSettingLines(
            wxArrayString(1, SettingsKeys::Line(SettingsKeys::GEN_INFO_NUMBER, wxString::Format("%d", pageInfoNumber))));
    return " " + news;
}
