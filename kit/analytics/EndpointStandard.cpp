/*
 * Writes each event as JSON text, puts it in the event log and passes the same text to the plugin.
 * Init restores the log from the cache folder and SaveEventLog writes it back. PushEvents empties
 * the log into one HTTP form post and puts the texts back if the post fails. The log and the
 * upload flags live in a shared State, so a request can finish after its endpoint is gone.
 */
#include "kit/analytics/EndpointStandard.h"

#include <fmt/format.h>
#include <filesystem>

#include "kit/analytics/Analytics.h"
#include "kit/analytics/EventJson.h"
#include "kit/analytics/MachineLearning.h"
#include "kit/core/KitLog.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/HttpClient.h"

namespace sv {

EndpointStandard::EndpointStandard(std::shared_ptr<IAnalyticsPlugin> plugin)
    : plugin_(std::move(plugin)) {}

// The API version is part of the file name: "vt_an_el" with version 9 gives "vt_an_el9". A new
// version therefore starts with its own file.
std::string EndpointStandard::EventLogPath() const {
    return (std::filesystem::path(Application::temporaryCachePath()) /
            (EVENT_LOG_FILE() + std::to_string(API_VERSION())))
        .string();
}

// The log is cleared first because Load appends. Without settings, both intervals keep their
// 3-second defaults; a missing file is only a warning.
void EndpointStandard::Init() {
    state_->eventLog.Clear();
    if (const VantrellSettings* settings = VantrellSettings::ins()) {
        state_->initialPushInterval = settings->PushInterval;
        state_->pushInterval = settings->PushInterval;
    }
    const std::string path = EventLogPath();
    if (!std::filesystem::exists(path)) {
        Debug::LogWarning("LoadEventLog: no event log at " + path);
        return;
    }
    try {
        state_->eventLog.Load(path);
        KitLog::Debug(fmt::format("LoadEventLog:{}", state_->eventLog.Count()));
    } catch (const std::exception& e) {
        // A damaged log is dropped: the events it held were already handed to the plugin.
        Debug::LogError(std::string("LoadEventLog: damaged event log, starting empty: ") +
                        e.what());
    }
}

void EndpointStandard::SaveEventLog() {
    try {
        KitLog::Debug(fmt::format("SaveEventLog:{}", state_->eventLog.Count()));
        state_->eventLog.Save(EventLogPath());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("SaveEventLog: ") + e.what());
    }
}

// Later sources win: a parameter with the same key as an A/B group or experiment replaces its
// value but keeps the earlier position. "type" is set last, so no parameter can override the event
// name. "api" goes into the caller's map and replaces the default 1 with this endpoint's version.
std::string EndpointStandard::BuildEvent(const std::string& eventName,
                                         AnalyticsParams& parameters) const {
    parameters.Set("api", API_VERSION());
    EventJson json;
    for (const auto& [key, value] : Analytics::GetABTestParameters()) {
        json.Set(key, value);
    }
    for (const auto& [key, value] : MachineLearning::GetExperimentParameters()) {
        json.Set(key, value);
    }
    for (const auto& [key, value] : parameters) {
        // A value that cannot be written costs only its own key; the rest of the event still goes
        // out.
        if (!json.Set(key, value)) {
            KitLog::Error("Analytics property : " + key +
                          " has invalid type of: " + EventJson::TypeName(value));
        }
    }
    json.Set("type", eventName);
    return json.Text();
}

void EndpointStandard::LogEvent(const std::string& eventName, AnalyticsParams& parameters) {
    const std::string text = BuildEvent(eventName, parameters);
    state_->eventLog.Push(text);
    LogAndroidEvent(text);
    KitLog::Debug(text);
}

Task<> EndpointStandard::PushEvents(HttpClient& client) {
    const VantrellSettings* settings = VantrellSettings::ins();
    const bool hasHost = settings != nullptr && !settings->analyticsHost.empty();
    return Upload(state_, client, hasHost ? settings->analyticsHost + API_ENDPOINT() : "");
}

// The handle and the URL are taken by value, so the coroutine owns them across the await. The
// client is a reference and must outlive the request.
Task<> EndpointStandard::Upload(std::weak_ptr<State> handle, HttpClient& client,
                                std::string url) {
    std::vector<std::string> texts;
    {
        const auto state = handle.lock();  // the caller's endpoint: alive until the await
        if (url.empty() || state->isRequestRunning) {
            co_return;
        }
        // Pop returns the newest text first: events logged as A, B, C arrive here as C, B, A.
        while (auto text = state->eventLog.Pop()) {
            texts.push_back(std::move(*text));
        }
        if (texts.empty()) {
            co_return;
        }
        // Set only once there is something to send, so the early returns never leave it on. Until
        // the answer is in, another PushEvents returns at once and newer events wait in the log.
        state->isRequestRunning = true;
    }
    std::string batch = "[";
    // The test runs before the decrement, so the unsigned index stops cleanly: three texts visit
    // 2, 1, 0 and give [A,B,C], with no comma after index 0.
    for (std::size_t i = texts.size(); i-- > 0;) {  // oldest first
        batch += texts[i];
        batch += i == 0 ? "" : ",";
    }
    batch += "]";
    HttpClient::FormFields fields;
    fields.emplace_back("datas", std::move(batch));
    const HttpResponse response = co_await client.PostFormAsync(url, fields, 30.0f);
    const auto state = handle.lock();
    if (!state) {
        co_return;
    }
    state->isRequestRunning = false;
    state->lastPush = 0.0f;
    if (!response.IsSuccess()) {
        // Events logged while the request was out stay on top: they are the newer ones.
        state->eventLog.PushUnder({texts.rbegin(), texts.rend()});
        // Repeated failures stretch the interval, from 3 to 4 to 5 seconds with the default; one
        // success resets it.
        state->pushInterval += 1.0f;
    } else {
        state->pushInterval = state->initialPushInterval;
    }
}

}  // namespace sv
