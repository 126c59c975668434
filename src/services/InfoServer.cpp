/*
 * Puts together the two page addresses as text, reading the environment again on each call and
 * fetching nothing itself.
 */
#include "services/InfoServer.h"

#include <wx/utils.h>

#ifndef QUENVAR_INFO_URL
#define QUENVAR_INFO_URL "http://quenvar.example.org/info/"
#endif
#ifndef QUENVAR_WEATHER_URL
#define QUENVAR_WEATHER_URL "http://quenvar.example.org/weather?place="
#endif

namespace {

wxString FromEnvironment(const char* name, const char* builtIn)
{
    wxString value;
    // A variable that is set but empty counts as unset, so the built-in address stands.
    if (wxGetEnv(name, &value) && !value.empty())
        return value;
    return builtIn;
}

// Everything but the unreserved characters of an address goes as %XX of its
// UTF-8 bytes, so a place name can hold blanks, "&" or Japanese.
wxString PercentEscape(const wxString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    wxString escaped;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i) {
        // Unsigned, since a byte above 0x7F could otherwise be negative and c >> 4 would index
        // outside hex.
        const unsigned char c = static_cast<unsigned char>(utf8.data()[i]);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            // High half first: a blank, 0x20, becomes "%20".
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 0x0F];
        }
    }
    return escaped;
}

}  // namespace

namespace InfoServer {

wxString VersionPageAddress(const wxString& language)
{
    wxString folder = FromEnvironment("QUENVAR_INFO_URL", QUENVAR_INFO_URL);
    // The page name is joined directly, so a base given without its final slash gets one here.
    if (!folder.EndsWith("/"))
        folder += "/";
    return folder + (language == "ja_JP" ? "version_ja.htm" : "version_en.htm");
}

wxString WeatherPageAddress(const wxString& place)
{
    // Nothing is inserted between the two, so an overriding address must end where the place
    // begins, as "?place=" does.
    return FromEnvironment("QUENVAR_WEATHER_URL", QUENVAR_WEATHER_URL) + PercentEscape(place);
}

}  // namespace InfoServer
