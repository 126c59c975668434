#include "services/WebPage.h"

#include <wx/log.h>
#include <wx/protocol/http.h>
#include <wx/uri.h>

#include <memory>

#include <fcntl.h>

namespace {

const int TimeoutSeconds = 10;

}  // namespace

namespace WebPage {

Outcome Get(const wxString& address, std::size_t maxBytes, std::string& body)
{
    body.clear();
    wxLogNull quiet;  // failures are reported by the result, never by a log box
    if (!wxSocketBase::IsInitialized())
        wxSocketBase::Initialize();

    const wxURI uri(address);
    if (uri.GetScheme() != "http" || uri.GetServer().empty())
        return Outcome::NotOpened;
    unsigned long port = 80;
    if (uri.HasPort() && (!uri.GetPort().ToULong(&port) || port == 0 || port > 65535))
        return Outcome::NotOpened;
    wxString path = uri.GetPath();
    if (path.empty())
        path = "/";
    if (uri.HasQuery())
        path += "?" + uri.GetQuery();

    wxHTTP http;
    http.SetTimeout(TimeoutSeconds);
    // Blocking waits keep the event loop from being re-entered mid-fetch.
    http.SetFlags(wxSOCKET_BLOCK);
    if (!http.Connect(uri.GetServer(), static_cast<unsigned short>(port)))
        return Outcome::NotOpened;
    std::unique_ptr<wxInputStream> in(http.GetInputStream(path));
    if (!in || http.GetResponse() != 200)
        return Outcome::NotOpened;

    unsigned long announced = 0;
    const wxString lengthHeader = http.GetHeader("Content-Length");
    const bool hasLength = !lengthHeader.empty() && lengthHeader.ToULong(&announced);
    if (hasLength && announced > maxBytes)
        return Outcome::Incomplete;

    // Under wxSOCKET_BLOCK wx 3.2 leaves the descriptor blocking, so a
    // stalled server would hold a read forever and the timed wait never runs.
    // A non-blocking descriptor lets every wait end after the timeout.
    const int descriptor = http.GetSocket();
    if (descriptor >= 0)
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);

    // The socket is read directly rather than through the stream, which
    // would take a timed-out wait on a page without a length for its end.
    char buffer[16384];
    while (!hasLength || body.size() < announced) {
        const size_t got = http.Read(buffer, sizeof buffer).LastCount();
        if (http.Error() && http.LastError() == wxSOCKET_TIMEDOUT)
            return Outcome::Incomplete;
        if (got == 0)
            break;  // the server closed the connection
        body.append(buffer, got);
        if (body.size() > maxBytes)
            return Outcome::Incomplete;
    }
    if (hasLength && body.size() != announced)
        return Outcome::Incomplete;
    return Outcome::Fetched;
}

}  // namespace WebPage
