// The version-information fetch and the weather look-up: pages from our web
// server over plain HTTP, on the caller's thread.
#include "services/Memo.h"

#include "model/SafeFile.h"
#include "model/SettingsKeys.h"
#include "model/TextCodec.h"
#include "services/InfoServer.h"
#include "services/WebPage.h"

#include <wx/intl.h>

#include <climits>

namespace {

// Far above any real information page; a server that sends more is faulty.
const std::size_t MaxPageBytes = 1024 * 1024;

int ToInt(long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

}  // namespace

bool Memo::FetchVersionInfo(int& version, int& noticeNumber, wxString& message) const
{
    std::string page;
    const WebPage::Outcome outcome = WebPage(networkWait_).Get(InfoServer::VersionPageAddress(ReadLanguage()), MaxPageBytes, page);
    if (outcome == WebPage::Outcome::NotOpened) {
        message = _("I was not able to get news and a version from the network.");
        return false;
    }
    // The information page shows info.htm, so the fetch counts only once the
    // whole page is saved there.
    if (outcome != WebPage::Outcome::Fetched ||
        !SafeFile::Replace(paths_.workingFolder + pathSeparator + "info.htm", page))
        return false;

    const wxString versionKey(L"Velmora2Version");
    const wxString noticeKey(L"InfomationNumber");
    const wxString equals(L"=");
    for (wxString line : TextCodec::DecodeLines(page, TextCodec::Encoding::Utf8).lines) {
        if (line.Contains(versionKey)) {
            // "4.2" reads as 42, as GEN_VERSION does without its dots.
            line.Replace(".", wxString());
            version = ToInt(ReadNumber(GetField(line, equals, 1)));
        }
        if (line.Contains(noticeKey))
            noticeNumber = ToInt(ReadNumber(GetField(line, equals, 1)));
    }
    message.clear();
    return true;
}

bool Memo::FetchWeatherPage(const wxArrayString& settingLines, wxString& message) const
{
    const wxString place = FindSettingValue(SettingsKeys::LineStart(SettingsKeys::GEN_PREFECTURAL), settingLines);
    std::string page;
    if (WebPage(networkWait_).Get(InfoServer::WeatherPageAddress(place), MaxPageBytes, page) != WebPage::Outcome::Fetched) {
        message = _("Could not connect to network.");
        return false;
    }
    message.clear();
    return true;
}
