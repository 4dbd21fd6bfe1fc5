#pragma once

#include <memory>
#include <string>

#include "kit/analytics/Endpoint.h"
#include "kit/analytics/EventLog.h"
#include "kit/analytics/IAnalyticsPlugin.h"
#include "platform/tasks/Task.h"

namespace sv {

class HttpClient;

// Turns each event into one flat JSON object (A/B groups, active experiments, parameters,
// "type"), hands the text to the plugin and keeps it in the event log, which is saved to
// the temporary cache folder on pause and quit and loaded at Init.
class EndpointStandard : public Endpoint {
public:
    explicit EndpointStandard(std::shared_ptr<IAnalyticsPlugin> plugin);

    void Init() override;
    void SaveEventLog() override;
    void LogEvent(const std::string& eventName, AnalyticsParams& parameters) override;
    // Nothing pops the log in this build (the batch upload below is not started).
    void Update(float) override {}

    virtual int API_VERSION() const = 0;
    virtual std::string API_ENDPOINT() const { return "/event"; }
    virtual std::string EVENT_LOG_FILE() const = 0;
    virtual void LogAndroidEvent(const std::string& json) = 0;

    // The JSON text of one event as this endpoint writes it (sets "api" in the map).
    std::string BuildEvent(const std::string& eventName, AnalyticsParams& parameters) const;
    std::string EventLogPath() const;
    EventLog& eventLog() { return state_->eventLog; }
    float pushInterval() const { return state_->pushInterval; }

    // The dormant batch upload: every logged text as one JSON array in the form field
    // "datas" to the analytics host + API_ENDPOINT; on a failure the texts go back and the
    // interval grows by a second. Nothing is sent while the host setting is empty. The
    // endpoint may be destroyed while the request is out: its texts then go with it.
    Task<> PushEvents(HttpClient& client);

protected:
    std::shared_ptr<IAnalyticsPlugin> plugin_;

private:
    // What an upload reads and writes once its answer is in. A request holds it only
    // weakly, so it never reaches an endpoint that is gone.
    struct State {
        EventLog eventLog;
        bool isRequestRunning = false;
        float initialPushInterval = 3.0f;
        float pushInterval = 3.0f;
        float lastPush = 0.0f;
    };

    static Task<> Upload(std::weak_ptr<State> handle, HttpClient& client, std::string url);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sv
