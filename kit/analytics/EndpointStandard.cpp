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

std::string EndpointStandard::EventLogPath() const {
    return (std::filesystem::path(Application::temporaryCachePath()) /
            (EVENT_LOG_FILE() + std::to_string(API_VERSION())))
        .string();
}

void EndpointStandard::Init() {
    eventLog_.Clear();
    if (const VantrellSettings* settings = VantrellSettings::ins()) {
        initialPushInterval_ = settings->PushInterval;
        pushInterval_ = settings->PushInterval;
    }
    const std::string path = EventLogPath();
    if (!std::filesystem::exists(path)) {
        Debug::LogWarning("LoadEventLog: no event log at " + path);
        return;
    }
    try {
        eventLog_.Load(path);
        KitLog::Debug(fmt::format("LoadEventLog:{}", eventLog_.Count()));
    } catch (const std::exception& e) {
        // A damaged log is dropped: the events it held were already handed to the plugin.
        Debug::LogError(std::string("LoadEventLog: damaged event log, starting empty: ") +
                        e.what());
    }
}

void EndpointStandard::SaveEventLog() {
    try {
        KitLog::Debug(fmt::format("SaveEventLog:{}", eventLog_.Count()));
        eventLog_.Save(EventLogPath());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("SaveEventLog: ") + e.what());
    }
}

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
    eventLog_.Push(text);
    LogAndroidEvent(text);
    KitLog::Debug(text);
}

Task<> EndpointStandard::PushEvents(HttpClient& client) {
    const VantrellSettings* settings = VantrellSettings::ins();
    if (isRequestRunning_ || settings == nullptr || settings->analyticsHost.empty()) {
        co_return;
    }
    std::vector<std::string> texts;
    while (auto text = eventLog_.Pop()) {
        texts.push_back(std::move(*text));
    }
    if (texts.empty()) {
        co_return;
    }
    std::string batch = "[";
    for (std::size_t i = texts.size(); i-- > 0;) {  // oldest first
        batch += texts[i];
        batch += i == 0 ? "" : ",";
    }
    batch += "]";
    isRequestRunning_ = true;
    HttpClient::FormFields fields;
    fields.emplace_back("datas", std::move(batch));
    const HttpResponse response =
        co_await client.PostFormAsync(settings->analyticsHost + API_ENDPOINT(), fields, 30.0f);
    isRequestRunning_ = false;
    lastPush_ = 0.0f;
    if (!response.IsSuccess()) {
        // Events logged while the request was out stay on top: they are the newer ones.
        eventLog_.PushUnder({texts.rbegin(), texts.rend()});
        pushInterval_ += 1.0f;
    } else {
        pushInterval_ = initialPushInterval_;
    }
}

}  // namespace sv
