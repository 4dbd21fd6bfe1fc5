/*
 * Accepts loopback connections on one thread, serves each on a thread of its own and answers with
 * what the test's handler returns. A connection passes through ReadRequest, is recorded, then
 * reaches the handler and WriteResponse, or is held until Stop. The stop flag and the recorded
 * requests are shared between threads under one mutex. Stop joins the acceptor before the
 * connection threads, so none of them outlives the object.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sv::testing {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    // The key is matched exactly, so pass the name in lower case: "Content-Type" finds nothing
    // even if the client sent it. A missing header and an empty one both give an empty string.
    std::string Header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct CannedResponse {
    int status = 200;
    std::string body;
    bool neverAnswer = false;  // hold the connection open until the server stops
};

// A one-file HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests only. It takes at
// most `maxRequests` connections, one request each, and stops with the test.
class LocalHttpServer {
public:
    using Handler = std::function<CannedResponse(const RecordedRequest&)>;

    // The handler runs on the connection threads, possibly on several at once, so state it
    // captures needs its own guard and must outlive the server.
    explicit LocalHttpServer(Handler handler, int maxRequests = 8)
        : handler_(std::move(handler)), maxRequests_(maxRequests) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listenFd_, 16);
        // The kernel picks the port during bind, so it has to be read back, in network byte order.
        // Listening has begun before the constructor returns, so a client may connect at once.
        socklen_t length = sizeof address;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    ~LocalHttpServer() { Stop(); }

    int port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    void Stop() {
        {
            // The lock is released before the joins, because the acceptor and the held connections
            // need the same mutex to see the flag. A second call, such as the destructor's after
            // an explicit Stop, returns early and joins nothing twice.
            std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
            stopping_ = true;
        }
        changed_.notify_all();
        // Only the acceptor appends to connections_, so once it has ended the list can be walked
        // without a lock.
        acceptor_.join();
        for (auto& connection : connections_) {
            connection.join();
        }
        ::close(listenFd_);
    }

private:
    void AcceptLoop() {
        int accepted = 0;
        while (!IsStopping() && accepted < maxRequests_) {
            pollfd entry{listenFd_, POLLIN, 0};
            // The short wait bounds how long a stop goes unnoticed: the flag is looked at again
            // after at most about 20 ms without a client.
            if (::poll(&entry, 1, 20) <= 0) {
                continue;
            }
            const int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) {
                continue;
            }
            // Counted on accept, so a connection that never sends a whole request still uses up
            // one of maxRequests_.
            accepted += 1;
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    bool IsStopping() const {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    void Serve(int fd) {
        RecordedRequest request;
        if (ReadRequest(fd, request)) {
            {
                // Recorded before the handler runs, so a client that has its answer can rely on
                // Requests() holding the request. The handler itself is called without the lock.
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            const CannedResponse response = handler_(request);
            if (response.neverAnswer) {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return stopping_; });
            } else {
                WriteResponse(fd, response);
            }
        }
        ::close(fd);
    }

    static bool ReadRequest(int fd, RecordedRequest& request) {
        std::string data;
        std::size_t headerEnd = std::string::npos;
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!ReadSome(fd, data)) {
                return false;
            }
        }
        const std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const std::size_t space1 = first.find(' ');
        const std::size_t space2 = first.find(' ', space1 + 1);
        // For "GET /x HTTP/1.1" the spaces are at 3 and 6, so the method is the first 3 characters
        // and the path the 6 - 3 - 1 = 2 from index 4.
        request.method = first.substr(0, space1);
        request.path = first.substr(space1 + 1, space2 - space1 - 1);
        while (lineEnd != std::string::npos && lineEnd < head.size()) {
            const std::size_t next = head.find("\r\n", lineEnd + 2);
            // On the last header next is npos; the count is then still huge and substr cuts it at
            // the end of head. The loop ends when lineEnd takes that npos.
            const std::string line = head.substr(lineEnd + 2, next - lineEnd - 2);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                std::string value = line.substr(colon + 1);
                // For a value of blanks alone the search gives npos, and erase then clears the
                // whole string.
                value.erase(0, value.find_first_not_of(' '));
                request.headers[name] = value;
            }
            lineEnd = next;
        }
        const std::size_t length = request.headers.count("content-length")
                                       ? std::stoul(request.headers["content-length"])
                                       : 0;
        // A read may bring body bytes along with the head. With a length of 10 and 4 bytes already
        // here, the loop below waits for the other 6.
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < length) {
            if (!ReadSome(fd, request.body)) {
                return false;
            }
        }
        return true;
    }

    static bool ReadSome(int fd, std::string& into) {
        pollfd entry{fd, POLLIN, 0};
        // The five seconds apply to each read, not to the whole request. Silence, a closed peer
        // and an error all end the connection unrecorded and unanswered.
        if (::poll(&entry, 1, 5000) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    static void WriteResponse(int fd, const CannedResponse& response) {
        const std::string text = "HTTP/1.1 " + std::to_string(response.status) +
                                 " Canned\r\nContent-Type: text/plain\r\nContent-Length: " +
                                 std::to_string(response.body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + response.body;
        std::size_t sent = 0;
        while (sent < text.size()) {
            // send may take part of the text, hence the loop. MSG_NOSIGNAL turns a client that has
            // gone away into an error return instead of a SIGPIPE that would end the test process.
            const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            sent += static_cast<std::size_t>(n);
        }
    }

    Handler handler_;
    int maxRequests_;
    int listenFd_ = -1;
    int port_ = 0;
    // Guards stopping_ and requests_; mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::vector<RecordedRequest> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace sv::testing
