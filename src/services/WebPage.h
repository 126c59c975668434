#ifndef QUENVAR_SERVICES_WEBPAGE_H
#define QUENVAR_SERVICES_WEBPAGE_H

#include <wx/string.h>

#include <chrono>
#include <cstddef>
#include <string>

// One blocking HTTP GET of a whole page. Runs on the caller's thread; the
// whole exchange (connecting, the head, the body) gives up after `wait`
// (ten seconds in the program). Looking up the server's name is not bounded.
class WebPage {
public:
    static constexpr std::chrono::milliseconds ProgramWait{10 * 1000};

    enum class Outcome {
        Fetched,     // the whole page is in `body`
        NotOpened,   // bad address, no connection, or a status other than 200
        Incomplete   // the page broke off, the time ran out, or it exceeded the cap
    };

    explicit WebPage(std::chrono::milliseconds wait = ProgramWait) : wait_(wait) {}

    // A page that announces its length must arrive whole; one that does not
    // is read to the end of the stream. Either way no more than `maxBytes`
    // are taken.
    Outcome Get(const wxString& address, std::size_t maxBytes, std::string& body) const;

private:
    std::chrono::milliseconds wait_;
};

#endif
