#ifndef QUENVAR_SERVICES_WEBPAGE_H
#define QUENVAR_SERVICES_WEBPAGE_H

#include <wx/string.h>

#include <cstddef>
#include <string>

// One blocking HTTP GET of a whole page. Runs on the caller's thread; each
// wait on the connection gives up after ten seconds.
namespace WebPage {

enum class Outcome {
    Fetched,     // the whole page is in `body`
    NotOpened,   // bad address, no connection, or a status other than 200
    Incomplete   // the page broke off, a wait timed out, or it exceeded the cap
};

// A page that announces its length must arrive whole; one that does not is
// read to the end of the stream. Either way no more than `maxBytes` are taken.
Outcome Get(const wxString& address, std::size_t maxBytes, std::string& body);

}  // namespace WebPage

#endif
