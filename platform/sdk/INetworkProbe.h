#pragma once

#include <functional>
#include <string>

namespace sv {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// One ping's answer. A ping that gets no reply reports a round trip above any timeout.
struct PingReply {
    static constexpr int kNoReply = 1 << 30;

    int roundTripMs = kNoReply;
    std::string error;  // the ping could not be sent

    bool replied() const { return error.empty() && roundTripMs != kNoReply; }
};

// One web request's answer: a response code, or none (0) when it timed out or could not
// connect; `error` when it could not be sent at all.
struct WebReply {
    long responseCode = 0;
    std::string error;
};

// The platform's connectivity facilities. Answers come later, on the main loop; nothing
// here waits for the network inside a frame.
class INetworkProbe {
public:
    using PingCallback = std::function<void(const PingReply& reply)>;
    using WebCallback = std::function<void(const WebReply& reply)>;

    virtual ~INetworkProbe() = default;

    virtual NetworkReachability Reachability() const = 0;
    virtual void Ping(const std::string& host, int timeoutMs, PingCallback callback) = 0;
    virtual void Get(const std::string& url, float timeoutSeconds, WebCallback callback) = 0;
};

}  // namespace sv
