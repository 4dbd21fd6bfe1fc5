#pragma once

#include <functional>
#include <string>

#include "platform/engine/EngineEvent.h"
#include "platform/tasks/Task.h"

namespace sv {

// The connectivity monitor: from its first listener on, it probes the connection every
// 1.5 s of unscaled time on the main loop and judges it lost after two failed probes in a
// row, back at the first probe that succeeds, with an event at each change. The flag is
// set before the event, so listeners read the new state.
class TarnOfflineDetectionCloudflare {
public:
    static constexpr int PING_TIMEOUT = 1000;           // ms
    static constexpr int REQUEST_TIMEOUT = 2;           // s
    static constexpr int connectionTrialsDelay = 1500;  // ms
    static constexpr int maxConnectionFails = 2;

    // Adding a listener starts the monitor when it is not running yet.
    static int AddOnConnectionLost(std::function<void()> listener);
    static void RemoveOnConnectionLost(int token);
    static int AddOnConnectionRestored(std::function<void()> listener);
    static void RemoveOnConnectionRestored(int token);

    static bool connectionLost();
    static int failedConnectionCount();
    static bool isMonitoringRunning();
    static void ResetFailedConnectionCount();

    static void StartMonitoring();
    // One probe: a ping, with the web request as fallback.
    static Task<bool> PingHostAndroid();
    static Task<bool> RequestCheck();

    // Where the probes go; set here, they win over the "Settings/connectivity" file read when
    // the monitor starts. Empty (the default) keeps them on the device: the probe answers
    // from its own state and nothing leaves the machine. Engine::Reset forgets them.
    static void SetEndpoints(std::string pingHost, std::string requestUrl);

private:
    static int AddListener(EngineEvent<>& event, std::function<void()> listener);
    static Task<> MonitoringLoop();
    static void OnProbe(bool success);
};

}  // namespace sv
