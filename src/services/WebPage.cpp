#include "services/WebPage.h"

#include <wx/uri.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <netdb.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

// Far above the status line and headers of any real answer.
const std::size_t MaxHeadBytes = 64 * 1024;

// The exchange is done here rather than by wxHTTP, whose header reader
// spins forever when a server closes the connection in the middle of a
// header line.

using Clock = std::chrono::steady_clock;

// False when the deadline passed first.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        const int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n >= 0 || errno != EINTR)
            return n > 0;
    }
}

// One non-blocking TCP connection: every wait is a poll that gives up at
// the one deadline of the whole exchange, so a server that sends a byte now
// and then cannot stretch it.
class Connection {
public:
    enum class Read { Data, Closed, Failed };

    explicit Connection(Clock::time_point deadline) : deadline_(deadline) {}

    ~Connection()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    bool Open(const std::string& host, unsigned short port)
    {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
            return false;
        for (addrinfo* a = found; a && fd_ < 0; a = a->ai_next) {
            const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (fd < 0)
                continue;
            bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
            if (!connected && errno == EINPROGRESS && WaitFor(fd, POLLOUT, deadline_)) {
                int error = 0;
                socklen_t length = sizeof error;
                connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
            }
            if (connected)
                fd_ = fd;
            else
                ::close(fd);
        }
        ::freeaddrinfo(found);
        return fd_ >= 0;
    }

    bool Send(const std::string& bytes) const
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            else if (n < 0 && errno != EINTR && !((errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd_, POLLOUT, deadline_)))
                return false;
        }
        return true;
    }

    // Appends what arrives next; Failed also when the deadline passed.
    Read ReadSome(std::string& into) const
    {
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n > 0) {
                into.append(buffer, static_cast<std::size_t>(n));
                return Read::Data;
            }
            if (n == 0)
                return Read::Closed;
            if (errno == EINTR)
                continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(fd_, POLLIN, deadline_))
                return Read::Failed;
        }
    }

private:
    Clock::time_point deadline_;
    int fd_ = -1;
};

// Where the body starts: after the first empty line ("\r\n" or "\n" ends a
// line); npos while the head is not complete.
std::size_t BodyStart(const std::string& data)
{
    for (std::size_t start = 0;;) {
        const std::size_t end = data.find('\n', start);
        if (end == std::string::npos)
            return std::string::npos;
        const std::size_t length = end - start - (end > start && data[end - 1] == '\r' ? 1 : 0);
        if (length == 0 && start > 0)
            return end + 1;
        start = end + 1;
    }
}

// Status 200 in the first line; the announced length when there is one.
bool ReadHead(const std::string& head, bool& hasLength, unsigned long& length)
{
    const std::size_t firstEnd = head.find('\n');
    const std::string status = head.substr(0, firstEnd);
    const std::size_t space = status.find(' ');
    if (status.compare(0, 5, "HTTP/") != 0 || space == std::string::npos || status.compare(space + 1, 3, "200") != 0 ||
        (status.size() > space + 4 && status[space + 4] != ' ' && status[space + 4] != '\r'))
        return false;
    hasLength = false;
    for (std::size_t start = firstEnd + 1; start < head.size();) {
        const std::size_t end = std::min(head.find('\n', start), head.size());
        const std::string line = head.substr(start, end - start);
        start = end + 1;
        static const char name[] = "content-length:";
        if (::strncasecmp(line.c_str(), name, sizeof name - 1) != 0)
            continue;
        std::string value = line.substr(sizeof name - 1);
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t\r") + 1);
        char* rest = nullptr;
        errno = 0;
        const unsigned long parsed = std::strtoul(value.c_str(), &rest, 10);
        if (value.empty() || value[0] == '-' || *rest != '\0' || errno != 0)
            continue;  // as if there were none: read to the end
        hasLength = true;
        length = parsed;
    }
    return true;
}

}  // namespace

WebPage::Outcome WebPage::Get(const wxString& address, std::size_t maxBytes, std::string& body) const
{
    body.clear();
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

    const std::string host = uri.GetServer().utf8_string();
    Connection connection(Clock::now() + wait_);
    if (!connection.Open(host, static_cast<unsigned short>(port)))
        return Outcome::NotOpened;
    const std::string hostHeader = port == 80 ? host : host + ":" + std::to_string(port);
    if (!connection.Send("GET " + path.utf8_string() + " HTTP/1.0\r\nHost: " + hostHeader +
                         "\r\nUser-Agent: Quenvar\r\nConnection: close\r\n\r\n"))
        return Outcome::NotOpened;

    // A head that never ends, or breaks off, is no answer.
    std::string data;
    std::size_t bodyStart;
    while ((bodyStart = BodyStart(data)) == std::string::npos) {
        if (data.size() > MaxHeadBytes || connection.ReadSome(data) != Connection::Read::Data)
            return Outcome::NotOpened;
    }
    bool hasLength = false;
    unsigned long announced = 0;
    if (!ReadHead(data.substr(0, bodyStart), hasLength, announced))
        return Outcome::NotOpened;
    if (hasLength && announced > maxBytes)
        return Outcome::Incomplete;

    body = data.substr(bodyStart);
    while (!hasLength || body.size() < announced) {
        if (body.size() > maxBytes)
            break;
        const Connection::Read read = connection.ReadSome(body);
        if (read == Connection::Read::Failed)
            return Outcome::Incomplete;
        if (read == Connection::Read::Closed)
            break;
    }
    if (body.size() > maxBytes || (hasLength && body.size() != announced))
        return Outcome::Incomplete;
    return Outcome::Fetched;
}
