#ifndef QUENVAR_TESTS_PAGESERVER_H
#define QUENVAR_TESTS_PAGESERVER_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A one-thread HTTP server on 127.0.0.1 and a port the system picks. Each
// request gets the raw response set for its path (a 404 otherwise), and the
// connection is closed after it, or held open for a while when the
// response is set to stall.
class PageServer {
public:
    PageServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~PageServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }

    int Port() const { return port_; }

    void Respond(const std::string& path, const std::string& response, bool stall = false)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        responses_[path] = response;
        if (stall)
            stalled_.insert(path);
    }

    // The response of `path` is sent one byte every `interval`, for as long
    // as the client takes it.
    void Drip(const std::string& path, const std::string& response, std::chrono::milliseconds interval)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        responses_[path] = response;
        dripped_[path] = interval;
    }

    // How long the client held the connection of `path` open before it
    // closed it, while a dripped response was still being sent; zero when
    // it never did.
    // How long after its connection the client closed it; 0 when it has not
    // within `grace`. The server notices a close at its next tick, which may
    // come after the client has gone on.
    std::chrono::milliseconds ClientGaveUpAfter(const std::string& path,
                                                std::chrono::milliseconds grace = std::chrono::seconds(2))
    {
        const auto end = std::chrono::steady_clock::now() + grace;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (gaveUp_.count(path))
                    return gaveUp_[path];
            }
            if (std::chrono::steady_clock::now() >= end)
                return std::chrono::milliseconds(0);
            std::this_thread::sleep_for(Tick);
        }
    }

    std::vector<std::string> Requested()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requested_;
    }

    static std::string Ok(const std::string& body)
    {
        return "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

private:
    void Serve()
    {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            const auto accepted = std::chrono::steady_clock::now();
            const timeval limit{5, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(got));
            }
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            std::string response = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            bool stall = false;
            std::chrono::milliseconds drip{0};
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requested_.push_back(path);
                if (responses_.count(path))
                    response = responses_[path];
                stall = stalled_.count(path) > 0;
                if (dripped_.count(path))
                    drip = dripped_[path];
            }
            bool clientClosed = false;
            for (size_t sent = 0; sent < response.size() && !stop_ && !clientClosed;) {
                const size_t chunk = drip.count() > 0 ? 1 : response.size() - sent;
                const ssize_t n = ::send(connection, response.data() + sent, chunk, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
                for (auto waited = std::chrono::milliseconds(0); waited < drip && !stop_; waited += Tick) {
                    std::this_thread::sleep_for(Tick);
                    char probe;
                    const ssize_t peeked = ::recv(connection, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
                    // Closed with nothing left to read, or reset.
                    if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                        clientClosed = true;
                        std::lock_guard<std::mutex> lock(mutex_);
                        gaveUp_[path] = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - accepted);
                        break;
                    }
                }
            }
            // Held for twenty seconds at most, so a client that never gives
            // up fails its test instead of hanging it.
            const auto holdEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (stall && !stop_ && std::chrono::steady_clock::now() < holdEnd)
                std::this_thread::sleep_for(Tick);
            ::close(connection);
        }
    }

    static constexpr std::chrono::milliseconds Tick{50};

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::string> responses_;
    std::set<std::string> stalled_;
    std::map<std::string, std::chrono::milliseconds> dripped_;
    std::map<std::string, std::chrono::milliseconds> gaveUp_;
    std::vector<std::string> requested_;
};

#endif
