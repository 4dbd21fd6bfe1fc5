#include "kit/core/HttpListenerTask.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/sdk/HttpClient.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/MainThreadQueue.h"

namespace sv {
namespace {

std::atomic<int> lastPort{0};

// The address's port, 80 when it names none, -1 when it is not a port number (a text or a
// value past 65535 would otherwise listen on some other port).
int PortOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    const std::size_t colon = url.find(':', hostStart);
    if (colon == std::string::npos || colon >= hostEnd) {
        return 80;
    }
    const std::string_view digits(url.data() + colon + 1, hostEnd - colon - 1);
    int port = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        port < 0 || port > 65535) {
        return -1;
    }
    return port;
}

// The request target of the first line ("GET /?a=1 HTTP/1.1"), or empty.
std::string ReadTarget(int fd) {
    std::string data;
    char buffer[2048];
    while (data.find("\r\n") == std::string::npos && data.size() < 16384) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 2000) <= 0) {
            return {};
        }
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return {};
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t first = data.find(' ');
    const std::size_t second = data.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        return {};
    }
    return data.substr(first + 1, second - first - 1);
}

void Answer(int fd, const std::string& body) {
    const std::string text = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

HttpListenerTask::Parameters HttpListenerTask::ParseQuery(const std::string& target) {
    Parameters out;
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos) {
        return out;
    }
    std::size_t at = mark + 1;
    while (at < target.size()) {
        std::size_t end = target.find('&', at);
        if (end == std::string::npos) {
            end = target.size();
        }
        const std::string pair = target.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (!pair.empty()) {
            out[HttpClient::UrlDecode(pair.substr(0, equals))] =
                equals == std::string::npos ? "" : HttpClient::UrlDecode(pair.substr(equals + 1));
        }
        at = end + 1;
    }
    return out;
}

int HttpListenerTask::BoundPort() {
    return lastPort.load();
}

namespace {

// Main-thread state of one listener: its thread only carries the socket.
struct Listening {
    int id = 0;
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> stop;
    CompletionSource<> done;
    CancellationTokenRegistration registration;
    std::function<void(HttpListenerTask::Parameters)> callback;
};

// The listeners whose threads are not joined yet (main thread only). Never destroyed: a
// listener whose hand-back was dropped by an engine reset still holds a thread.
std::vector<std::unique_ptr<Listening>>& Running() {
    static auto* running = new std::vector<std::unique_ptr<Listening>>();
    return *running;
}

// Takes the listener out of the running ones; null when it was stopped already.
std::unique_ptr<Listening> Taken(int id) {
    auto& running = Running();
    const auto it = std::find_if(running.begin(), running.end(),
                                 [id](const auto& listening) { return listening->id == id; });
    if (it == running.end()) {
        return nullptr;
    }
    std::unique_ptr<Listening> listening = std::move(*it);
    running.erase(it);
    return listening;
}

// Its thread has ended or ends within a poll once told to stop.
void Join(Listening& listening) {
    listening.stop->store(true);
    listening.thread.join();
    listening.registration.Dispose();
}

// Waits for the first request that carries parameters, or for the stop flag.
HttpListenerTask::Parameters Serve(int fd, const std::atomic<bool>& stop) {
    HttpListenerTask::Parameters parameters;
    while (!stop.load()) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept(fd, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        parameters = HttpListenerTask::ParseQuery(ReadTarget(client));
        Answer(client, parameters.empty() ? "" : "You can safely close this window now.");
        ::close(client);
        if (!parameters.empty()) {
            break;
        }
    }
    ::close(fd);
    return parameters;
}

void Finish(int id, HttpListenerTask::Parameters parameters) {
    const std::unique_ptr<Listening> listening = Taken(id);
    if (!listening) {
        return;
    }
    Join(*listening);
    if (parameters.empty()) {
        listening->done.TrySetCanceled();
        return;
    }
    if (listening->callback) {
        listening->callback(std::move(parameters));
    }
    listening->done.TrySetResult();
}

}  // namespace

Task<> HttpListenerTask::ListenAsync(const std::string& url,
                                     std::function<void(Parameters)> callback,
                                     CancellationToken token) {
    const int port = PortOf(url);
    if (port < 0) {
        return Task<>::FromException(
            std::make_exception_ptr(std::runtime_error("HttpListenerTask: not a port in " + url)));
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return Task<>::FromException(std::make_exception_ptr(
            std::runtime_error("HttpListenerTask: cannot listen on " + url)));
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    lastPort = ntohs(address.sin_port);

    static int nextId = 0;
    auto listening = std::make_unique<Listening>();
    listening->id = ++nextId;
    listening->stop = std::make_shared<std::atomic<bool>>(false);
    listening->callback = std::move(callback);
    const Task<> task = listening->done.GetTask();
    listening->thread = std::thread([fd, id = listening->id, stop = listening->stop] {
        Parameters parameters = Serve(fd, *stop);
        MainThreadQueue::Post([id, parameters = std::move(parameters)]() mutable {
            Finish(id, std::move(parameters));
        });
    });
    // Cancelling ends the task at once; the thread notices within a poll and hands back.
    listening->registration =
        token.Register([stop = listening->stop, done = listening->done]() mutable {
            stop->store(true);
            done.TrySetCanceled();
        });
    Running().push_back(std::move(listening));
    return task;
}

void HttpListenerTask::StopAll() {
    std::vector<std::unique_ptr<Listening>> stopping;
    stopping.swap(Running());
    for (const auto& listening : stopping) {
        listening->stop->store(true);  // all at once: they end within one poll together
    }
    for (const auto& listening : stopping) {
        Join(*listening);
    }
    // Last: an awaiter that resumes here may start a new listener.
    for (const auto& listening : stopping) {
        listening->done.TrySetCanceled();
    }
}

std::size_t HttpListenerTask::RunningCount() {
    return Running().size();
}

}  // namespace sv
