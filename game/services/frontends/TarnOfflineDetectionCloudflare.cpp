/*
 * Runs a coroutine that probes the network, hands each result to OnProbe and sleeps before the
 * next round. A probe pings first and falls back to the web request when the ping reports an error
 * or takes too long. All methods work on one static MonitorState with the flags, the failure
 * counter, the addresses and both events. The addresses are read again at each probe, so
 * SetEndpoints also takes effect on a running monitor.
 */
#include "game/services/frontends/TarnOfflineDetectionCloudflare.h"

#include "game/services/frontends/ConnectivitySettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/sdk/INetworkProbe.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CompletionSource.h"

namespace sv {
namespace {

struct MonitorState {
    bool isMonitoringRunning = false;
    bool connectionLost = false;
    int failedConnectionCount = 0;
    std::string pingHost;
    std::string requestUrl;
    // Tells addresses set to empty apart from addresses never set: SetEndpoints with two empty
    // strings still keeps the settings file from being read.
    bool endpointsSetInCode = false;
    EngineEvent<> onConnectionLost{"onConnectionLost"};
    EngineEvent<> onConnectionRestored{"onConnectionRestored"};
};

// Built on first use, so it is ready even for a caller that runs during static initialisation of
// another source file.
MonitorState& S() {
    static MonitorState state;
    return state;
}

// Engine::Reset ends the loop's coroutine; the monitor starts over with it.
const bool registered = [] {
    // The frame step is empty; the system is registered for its second callback, the reset.
    PlayerLoop::AddSystem(
        FramePhase::FrameStart, LoopOrder::Tasks, "ConnectivityMonitor", [] {},
        [] {
            MonitorState& s = S();
            // Left true, this would make the next AddListener take the ended loop for a running
            // one and start none.
            s.isMonitoringRunning = false;
            s.connectionLost = false;
            s.failedConnectionCount = 0;
            s.onConnectionLost.Clear();
            s.onConnectionRestored.Clear();
            s.pingHost.clear();
            s.requestUrl.clear();
            s.endpointsSetInCode = false;
        });
    return true;
}();

}  // namespace

// The first listener of either event starts the monitor.
int TarnOfflineDetectionCloudflare::AddListener(EngineEvent<>& event,
                                                std::function<void()> listener) {
    // Added before the loop starts, so the listener is in place from the first probe on.
    const int token = event.Add(std::move(listener));
    if (!S().isMonitoringRunning) {
        StartMonitoring();
    }
    return token;
}

int TarnOfflineDetectionCloudflare::AddOnConnectionLost(std::function<void()> listener) {
    return AddListener(S().onConnectionLost, std::move(listener));
}

void TarnOfflineDetectionCloudflare::RemoveOnConnectionLost(int token) {
    S().onConnectionLost.Remove(token);
}

int TarnOfflineDetectionCloudflare::AddOnConnectionRestored(std::function<void()> listener) {
    return AddListener(S().onConnectionRestored, std::move(listener));
}

void TarnOfflineDetectionCloudflare::RemoveOnConnectionRestored(int token) {
    S().onConnectionRestored.Remove(token);
}

bool TarnOfflineDetectionCloudflare::connectionLost() {
    return S().connectionLost;
}
int TarnOfflineDetectionCloudflare::failedConnectionCount() {
    return S().failedConnectionCount;
}
bool TarnOfflineDetectionCloudflare::isMonitoringRunning() {
    return S().isMonitoringRunning;
}
// Clears the counter alone: a connection already judged lost stays lost until a probe succeeds,
// and one not yet lost needs two new failures.
void TarnOfflineDetectionCloudflare::ResetFailedConnectionCount() {
    S().failedConnectionCount = 0;
}

void TarnOfflineDetectionCloudflare::SetEndpoints(std::string pingHost, std::string requestUrl) {
    S().pingHost = std::move(pingHost);
    S().requestUrl = std::move(requestUrl);
    S().endpointsSetInCode = true;
}

// Call this only while isMonitoringRunning is false, as AddListener does; it makes no check
// itself, and each call starts a loop.
void TarnOfflineDetectionCloudflare::StartMonitoring() {
    (void)registered;
    MonitorState& s = S();
    if (!s.endpointsSetInCode) {
        ConnectivitySettings settings = ConnectivitySettings::Read();
        s.pingHost = std::move(settings.pingHost);
        s.requestUrl = std::move(settings.requestUrl);
    }
    s.isMonitoringRunning = true;  // before the loop's first await: one loop per run
    MonitoringLoop().Forget();
}

Task<> TarnOfflineDetectionCloudflare::MonitoringLoop() {
    Debug::Log("Tarn Core offline Monitoring started");
    S().isMonitoringRunning = true;
    while (!Application::isQuitRequested()) {
        bool success = false;
        // With no network reachable the probe counts as failed at once, without waiting for a ping
        // to time out.
        if (Sdk::network().Reachability() != NetworkReachability::NotReachable) {
            success = co_await PingHostAndroid();
        }
        OnProbe(success);
        // The pause begins after the probe has ended, so a slow probe stretches the round.
        // Unscaled time keeps the checks going while the game's time scale is zero.
        co_await Async::Delay(connectionTrialsDelay, /*ignoreTimeScale=*/true);
    }
}

// Raises an event only when the state changes. Three failures and a success run like this: count
// 1, nothing; count 2, lost is raised; count 3, nothing; success, restored is raised and the count
// returns to 0.
void TarnOfflineDetectionCloudflare::OnProbe(bool success) {
    MonitorState& s = S();
    if (success) {
        if (s.connectionLost) {
            Debug::Log("Tarn Core: Internet connection restored");
            s.connectionLost = false;
            s.onConnectionRestored.Raise();
        }
        // Any success clears the count, so failures must follow each other: fail, success, fail
        // leaves it at 1. Restored listeners run before this and still see the old count.
        s.failedConnectionCount = 0;
        return;
    }
    s.failedConnectionCount += 1;
    if (s.failedConnectionCount >= maxConnectionFails && !s.connectionLost) {
        Debug::Log("Tarn Core: Internet disconnect detected");
        s.connectionLost = true;
        s.onConnectionLost.Raise();
    }
}

Task<bool> TarnOfflineDetectionCloudflare::PingHostAndroid() {
    // The callback completes its own copy of this source, which works because copies share one
    // result.
    CompletionSource<PingReply> answer;
    Sdk::network().Ping(S().pingHost, PING_TIMEOUT,
                        [answer](const PingReply& reply) mutable { answer.TrySetResult(reply); });
    const PingReply pingReply = co_await answer.GetTask();
    if (!pingReply.error.empty()) {
        Debug::Log("Tarn Core: Issue with send ping in internet connection check - " +
                   pingReply.error);
        co_return co_await RequestCheck();
    }
    // The limit itself is too slow: 999 ms passes, 1000 ms goes on to the web request.
    if (pingReply.roundTripMs < PING_TIMEOUT) {
        co_return true;
    }
    co_return co_await RequestCheck();
}

Task<bool> TarnOfflineDetectionCloudflare::RequestCheck() {
    CompletionSource<WebReply> answer;
    Sdk::network().Get(S().requestUrl, static_cast<float>(REQUEST_TIMEOUT),
                       [answer](const WebReply& reply) mutable { answer.TrySetResult(reply); });
    const WebReply reply = co_await answer.GetTask();
    if (!reply.error.empty()) {
        // A request that could not even be sent says nothing about the connection.
        Debug::Log("Tarn Core: Issue with send request in internet connection check - " +
                   reply.error);
        co_return true;
    }
    // A reply that did arrive must carry exactly 200; a 204 or a 404 makes the probe fail.
    co_return reply.responseCode == 200;
}

}  // namespace sv
