#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/sdk/INetworkProbe.h"

namespace sv {

class HttpClient;
struct HttpResponse;

// Connectivity on this machine. With no address named, a probe never leaves the process:
// it is answered from the probe's own state (online unless switched off, or as a test
// scripted it). Only a named host or address goes over the network, through the HTTP
// client, and a ping is then a plain request whose round trip is measured on the engine's
// unscaled clock. Switched off, every probe fails without touching the network.
class LocalNetworkProbe : public INetworkProbe {
public:
    struct Options {
        int localRoundTripMs = 20;
        double localRequestSeconds = 0.05;
    };

    LocalNetworkProbe();
    explicit LocalNetworkProbe(Options options);
    ~LocalNetworkProbe() override;

    NetworkReachability Reachability() const override;
    void Ping(const std::string& host, int timeoutMs, PingCallback callback) override;
    void Get(const std::string& url, float timeoutSeconds, WebCallback callback) override;

    // The switch that drops the connection.
    void SetOnline(bool online) { online_ = online; }
    bool online() const { return online_; }
    // Answers for the next local probes, in order; afterwards the state answers again.
    void ScriptPing(PingReply reply) { scriptedPings_.push_back(std::move(reply)); }
    void ScriptRequest(WebReply reply) { scriptedRequests_.push_back(std::move(reply)); }

    // A named address's answers as the probe reports them: a ping that got an answer took
    // `elapsedMs`; a request gives the status, or 0 with no answer, and an error only when the
    // address could not be used at all.
    static PingReply PingReplyOf(const HttpResponse& response, double elapsedMs);
    static WebReply WebReplyOf(const HttpResponse& response);

private:
    std::weak_ptr<const void> owner() const { return lifetime_; }
    void LocalPing(int timeoutMs, PingCallback callback);
    void LocalGet(float timeoutSeconds, WebCallback callback);
    HttpClient& Client();

    Options options_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    bool online_ = true;
    std::deque<PingReply> scriptedPings_;
    std::deque<WebReply> scriptedRequests_;
    std::unique_ptr<HttpClient> client_;  // made on the first probe of a named address
};

}  // namespace sv
