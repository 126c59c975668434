#ifndef QUENVAR_COMMON_BROWSERLAUNCH_H
#define QUENVAR_COMMON_BROWSERLAUNCH_H

#include <wx/string.h>

// Opens a URL in the desktop's web browser through `xdg-open`, and tells
// honestly whether it did: the toolkit's own launch counts a started
// `xdg-open` as success even when it finds no browser and fails.
namespace BrowserLaunch {

// How long the launch is watched. A browser that starts and stays in the
// foreground keeps `xdg-open` running; one that hands the page to a
// running browser lets it end with status 0; no browser makes it fail
// within a moment.
constexpr long WatchMilliseconds = 2000;

// True when `xdg-open` ended with status 0 or still runs after the watch.
bool Open(const wxString& url);

}  // namespace BrowserLaunch

#endif
