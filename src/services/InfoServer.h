#ifndef QUENVAR_SERVICES_INFOSERVER_H
#define QUENVAR_SERVICES_INFOSERVER_H

#include <wx/string.h>

// Addresses of our web server. Each has a built-in default that a build can
// change (-DQUENVAR_INFO_URL=..., -DQUENVAR_WEATHER_URL=...) and that the
// environment variable of the same name overrides at run time, so tests and
// users can point the program at another server.
namespace InfoServer {

// The version-information page: the Japanese edition for exactly "ja_JP",
// the English one for every other language.
wxString VersionPageAddress(const wxString& language);

// The weather search for a place, the place sent as UTF-8 percent-escapes.
wxString WeatherPageAddress(const wxString& place);

}  // namespace InfoServer

#endif
