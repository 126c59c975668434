#ifndef QUENVAR_COMMON_BROWSERLAUNCH_H
#define QUENVAR_COMMON_BROWSERLAUNCH_H

#include <wx/string.h>

#include <functional>

// Opens a URL in the desktop's web browser through `xdg-open`, and tells
// honestly whether it did: the toolkit's own launch counts a started
// `xdg-open` as success even when it finds no browser and fails.
namespace BrowserLaunch {

// Starts `xdg-open` and returns at once; `ended` learns, once `xdg-open`
// ends, whether it opened the page (status 0). A browser that hands the
// page to a running one lets it end at once; one that runs in the
// foreground keeps it running; no browser makes it fail, after as long as
// a loaded machine takes. A launcher that cannot start answers at once.
void Open(const wxString& url, std::function<void(bool opened)> ended);

}  // namespace BrowserLaunch

#endif
