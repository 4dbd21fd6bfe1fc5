/*
 * Answers pings and web requests either through a real HTTP client or from local replies. The
 * client is used when the probe is online and has an address; otherwise a queued scripted reply is
 * taken first, then a default that depends on the online flag. Local replies are delayed by the
 * scheduler to last as long as the answer they imitate.
 */
#include "platform/sdk/LocalNetworkProbe.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/sdk/HttpClient.h"
#include "platform/sdk/Sdk.h"

namespace sv {

LocalNetworkProbe::LocalNetworkProbe() : LocalNetworkProbe(Options{}) {}

LocalNetworkProbe::LocalNetworkProbe(Options options) : options_(options) {}

// Defined here, where HttpClient is a complete type, as destroying the owned client requires.
LocalNetworkProbe::~LocalNetworkProbe() = default;

NetworkReachability LocalNetworkProbe::Reachability() const {
    return online_ ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

HttpClient& LocalNetworkProbe::Client() {
    // Created on first use, so a run with only local answers never makes a client.
    if (!client_) {
        client_ = std::make_unique<HttpClient>();
    }
    return *client_;
}

PingReply LocalNetworkProbe::PingReplyOf(const HttpResponse& response, double elapsedMs) {
    PingReply reply;
    // Whatever its status code, an answer proves the host was reached. A time of 41.6 ms is
    // reported as 42; without an answer the reply keeps kNoReply.
    if (response.HasAnswer()) {
        reply.roundTripMs = static_cast<int>(std::lround(elapsedMs));
    }
    return reply;
}

WebReply LocalNetworkProbe::WebReplyOf(const HttpResponse& response) {
    WebReply reply;
    reply.responseCode = response.HasAnswer() ? response.statusCode : 0;
    // Only this prefix counts as a request that could not be sent. Other failures leave the error
    // empty and the code 0, so the wording must stay in step with the client's.
    if (response.error.rfind("unsupported address", 0) == 0) {
        reply.error = response.error;
    }
    return reply;
}

void LocalNetworkProbe::Ping(const std::string& host, int timeoutMs, PingCallback callback) {
    // Scripted pings are used up only on this path; online pings to a named host leave them
    // queued.
    if (host.empty() || !online_) {
        LocalPing(timeoutMs, std::move(callback));
        return;
    }
    const double sentAt = Time::unscaledTimeAsDouble();
    Client().Get("http://" + host + "/", static_cast<float>(timeoutMs) / 1000.0f,
                 [alive = owner(), sentAt, callback = std::move(callback)](const HttpResponse& r) {
                     // The answer is dropped without a call once the probe is gone.
                     if (alive.expired() || !callback) {
                         return;
                     }
                     callback(PingReplyOf(r, (Time::unscaledTimeAsDouble() - sentAt) * 1000.0));
                 });
}

void LocalNetworkProbe::LocalPing(int timeoutMs, PingCallback callback) {
    PingReply reply;
    if (!scriptedPings_.empty()) {
        reply = std::move(scriptedPings_.front());
        scriptedPings_.pop_front();
    } else if (online_) {
        reply.roundTripMs = options_.localRoundTripMs;
    }
    const int timeout = std::max(timeoutMs, 0);
    int waitMs = 0;
    if (reply.error.empty()) {
        // A reply later than the timeout is no reply.
        if (reply.roundTripMs > timeout) {
            reply.roundTripMs = PingReply::kNoReply;
        }
        // With a timeout of 200 ms, a reply of 80 arrives after 0.08 s, while one of 250 becomes
        // kNoReply and arrives at 0.2 s. A reply with an error skips this and waits 0.
        waitMs = std::min(reply.roundTripMs, timeout);
    }
    Sdk::scheduler().After(waitMs / 1000.0, owner(), [reply, callback = std::move(callback)] {
        if (callback) {
            callback(reply);
        }
    });
}

void LocalNetworkProbe::Get(const std::string& url, float timeoutSeconds, WebCallback callback) {
    if (url.empty() || !online_) {
        LocalGet(timeoutSeconds, std::move(callback));
        return;
    }
    Client().Get(url, timeoutSeconds,
                 [alive = owner(), callback = std::move(callback)](const HttpResponse& r) {
                     if (alive.expired() || !callback) {
                         return;
                     }
                     callback(WebReplyOf(r));
                 });
}

void LocalNetworkProbe::LocalGet(float timeoutSeconds, WebCallback callback) {
    WebReply reply;
    if (!scriptedRequests_.empty()) {
        reply = std::move(scriptedRequests_.front());
        scriptedRequests_.pop_front();
    } else if (online_) {
        reply.responseCode = 200;
    }
    // An error is delivered with no delay and a response code after the configured time, whatever
    // the timeout.
    double wait = options_.localRequestSeconds;
    if (reply.error.empty() && reply.responseCode == 0) {
        wait = std::max(timeoutSeconds, 0.0f);  // no answer: the request runs to its timeout
    } else if (!reply.error.empty()) {
        wait = 0.0;
    }
    Sdk::scheduler().After(wait, owner(), [reply, callback = std::move(callback)] {
        if (callback) {
            callback(reply);
        }
    });
}

}  // namespace sv
