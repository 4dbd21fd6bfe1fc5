/*
 * Enrols the device in the experiments of the settings, then sends predictions and ad revenue for
 * them to the experiment server. InitAfterSceneLoad creates the component and fills the experiment
 * list, on which the queries, predictions and revenue reports depend. Revenue takes a path of its
 * own: RevenuePaid queues an event from whichever thread calls it, and Update drains the queue and
 * posts one request per event. Both kinds of request get their body from RequestJson and their
 * client from Client(), and run as tasks nobody waits for. State() has no lock; only the revenue
 * queue is shared between threads.
 */
#include "kit/analytics/MachineLearning.h"

#include <atomic>
#include <deque>
#include <nlohmann/json.hpp>

#include "kit/analytics/Analytics.h"
#include "kit/analytics/EventJson.h"
#include "kit/core/DevicePrefs.h"
#include "kit/core/ExtTask.h"
#include "kit/core/KitLog.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/HttpClient.h"

namespace sv {
namespace {

struct MlState {
    Ref<MachineLearning> instance;
    std::vector<Experiment> experiments;
    std::shared_ptr<HttpClient> client;
    std::vector<RevenueEvent> receivedRevenueList;  // main thread only
    float timeoutSeconds = MachineLearning::kDefaultTimeoutSeconds;
};

MlState& State() {
    static MlState state;
    return state;
}

// Shared with the SDK's threads.
struct RevenueQueue {
    std::mutex mutex;
    std::deque<RevenueEvent> events;
    std::atomic<bool> subscribed{false};
};

// Allocated once and never destroyed, so an SDK thread that still reports revenue while the
// process exits finds a live mutex.
RevenueQueue& Revenue() {
    static auto* queue = new RevenueQueue();
    return *queue;
}

// The platform the game runs on, as the experiment server names it.
constexpr const char* RuntimeOs() {
#if defined(__ANDROID__)
    return "android";
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return "ios";
#else
    return "editor";
#endif
}

std::string Host() {
    const VantrellSettings* settings = VantrellSettings::ins();
    return settings == nullptr ? std::string() : settings->experimentHost;
}

// Fire and forget: the answer is not read and a failure is not retried.
Task<> PostAndForget(std::shared_ptr<HttpClient> client, std::string url, std::string data) {
    // The client, url and data are parameters by value, so they live in the coroutine's frame
    // until the answer comes, even if SetHttpClient or Reset drops the shared client meanwhile.
    HttpClient::FormFields fields;
    fields.emplace_back("data", std::move(data));
    (void)co_await client->PostFormAsync(url, fields, MachineLearning::timeoutSeconds());
}

Task<> Predict(std::shared_ptr<HttpClient> client, std::string url, std::string data,
               MachineLearning::PredictionCallback callback) {
    HttpClient::FormFields fields;
    fields.emplace_back("data", std::move(data));
    const HttpResponse response =
        co_await client->PostFormAsync(url, fields, MachineLearning::timeoutSeconds());
    const auto [success, prediction] = MachineLearning::ReadPrediction(response);
    if (callback) {
        callback(success, prediction);
    }
}

}  // namespace

// Every failure gives {false, 0}, so a caller must look at the flag: {true, 0} is a real
// prediction of 0. A body that is not JSON, a missing "prediction" and a number too large for int
// all throw and end in the catch.
std::pair<bool, int> MachineLearning::ReadPrediction(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        return {false, 0};
    }
    try {
        const nlohmann::json reply = nlohmann::json::parse(response.body);
        if (reply.value("err", false)) {
            return {false, 0};
        }
        const nlohmann::json& prediction = reply.at("prediction");
        // Accepts both 1 and "1": a string is taken without its quotes, anything else as its JSON
        // text.
        const std::string text =
            prediction.is_string() ? prediction.get<std::string>() : prediction.dump();
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character it cannot use: "12.5" gives 12 with used 2 of 4, so it
        // is refused instead of being cut to 12.
        if (used != text.size()) {
            return {false, 0};
        }
        return {true, value};
    } catch (const std::exception&) {
        return {false, 0};
    }
}

void MachineLearning::Register() {
    // Order -1 puts this ahead of callbacks at the default order 0.
    VantrellApp::InitAfterSceneLoad().Register(true, &MachineLearning::InitAfterSceneLoad,
                                               ViewCore::ConstClient, -1, false);
}

Task<> MachineLearning::InitAfterSceneLoad(KitObject) {
    MlState& s = State();
    // A second raise of the hook must not add another component or enrol the same experiments
    // twice.
    if (s.instance) {
        co_return;
    }
    GameObject* object = GameObject::Create("VantrellML");
    Object::DontDestroyOnLoad(object);
    s.instance = Ref<MachineLearning>(object->AddComponent<MachineLearning>());

    const VantrellSettings* settings = VantrellSettings::ins();
    // Leaves before the flag below is written, so a device that has only run without experiments
    // still counts as new when the first ones appear.
    if (settings == nullptr || settings->ExperimentElements.empty()) {
        co_return;
    }
    // Enrolment is decided once. On the first run with experiments the flag reads 0, and each
    // listed experiment is marked 1 and joined. Later the flag reads 1, and an experiment added to
    // the settings since then has no mark, reads 0 and stays out.
    const bool newDevice = DevicePrefs::GetInt("ML_NEW_INSTALL", 0) == 0;
    DevicePrefs::SetInt("ML_NEW_INSTALL", 1);
    for (const ExperimentElement& element : settings->ExperimentElements) {
        const std::string key = "experiment_" + element.ExperimentID;
        if (newDevice) {
            DevicePrefs::SetInt(key, 1);
            s.experiments.emplace_back(element.ExperimentID, element.Percent);
        } else if (DevicePrefs::GetInt(key, 0) == 1) {
            s.experiments.emplace_back(element.ExperimentID, element.Percent);
        }
    }
    // One active experiment is enough to open the revenue gate. Until this has run, RevenuePaid
    // drops what it is given.
    for (Experiment& experiment : s.experiments) {
        if (experiment.IsActive()) {
            Revenue().subscribed = true;
            break;
        }
    }
    co_await ExtTask::WaitInstant();
}

// Not a pure read: IsActive may draw and store an experiment's number on its first use, which is
// why the loop takes non-const references.
AnalyticsParams MachineLearning::GetExperimentParameters() {
    AnalyticsParams out;
    for (Experiment& experiment : State().experiments) {
        if (experiment.IsActive()) {
            out.Set("experiment_" + experiment.experimentId(), true);
        }
    }
    return out;
}

bool MachineLearning::IsExperimentActive(const std::string& experimentId) {
    for (Experiment& experiment : State().experiments) {
        if (experiment.experimentId() == experimentId) {
            return experiment.IsActive();
        }
    }
    return false;
}

std::vector<std::string> MachineLearning::EnrolledIds() {
    std::vector<std::string> ids;
    for (const Experiment& experiment : State().experiments) {
        ids.push_back(experiment.experimentId());
    }
    return ids;
}

// Plain joining: the path brings the slash, so the host setting should not end in one. An empty
// result tells callers to send nothing.
std::string MachineLearning::FeatureEndpoint() {
    const std::string host = Host();
    return host.empty() ? std::string() : host + kFeaturesPath;
}

std::string MachineLearning::RevenueEndpoint() {
    const std::string host = Host();
    return host.empty() ? std::string() : host + kRevenuePath;
}

std::string MachineLearning::RequestJson(const AnalyticsParams& entries) {
    const KitDeviceInfo& device = KitServices::device();
    EventJson json;
    json.Set("udid", DevicePrefs::DeviceId());
    json.Set("app_id", device.appId);
    json.Set("version", Application::version());
    json.Set("sid", Analytics::SESSION_ID());
    // The exact milliseconds: a float would be about two minutes coarse.
    json.Set("time", static_cast<long long>(KitServices::clock().UtcNowMilliseconds()));
    json.Set("os", RuntimeOs());
    for (const auto& [key, value] : entries) {
        if (value.As<nlohmann::ordered_json>() == nullptr) {
            json.Set(key, value);  // null and other kinds are skipped silently
        }
    }
    return json.Text();
}

// Being enrolled is enough; the experiment need not be active. When the id is unknown or no host
// is set, the callback runs before this method returns; otherwise it runs once the request has
// been answered. An empty callback is allowed.
void MachineLearning::PredictBooleanWithExperiment(const std::string& experimentId,
                                                   const AnalyticsParams& features,
                                                   PredictionCallback callback) {
    bool enrolled = false;
    for (const Experiment& experiment : State().experiments) {
        enrolled = enrolled || experiment.experimentId() == experimentId;
    }
    if (!enrolled) {
        Debug::LogWarning("Experiment not found");
        if (callback) {
            callback(false, 0);
        }
        return;
    }
    const std::string url = FeatureEndpoint();
    if (url.empty()) {
        if (callback) {
            callback(false, 0);
        }
        return;
    }
    AnalyticsParams entries = features;
    entries.Set("experiment_id", experimentId);
    // Called for its effect: it makes sure State().client is set before the pointer is copied into
    // the task.
    Client();
    ExtTask::Skip(Predict(State().client, url, RequestJson(entries), std::move(callback)));
}

void MachineLearning::RevenuePaid(const std::string& adType, float revenue) {
    if (Revenue().subscribed) {
        OnAdRevenue(adType, revenue);
    }
}

// Queues without looking at the subscribed flag; that check belongs to RevenuePaid.
void MachineLearning::OnAdRevenue(const std::string& adType, float revenue) {
    RevenueQueue& queue = Revenue();
    std::lock_guard lock(queue.mutex);
    queue.events.push_back({adType, revenue});
}

// The lock covers only the move out of the queue, so SDK threads never wait while requests are
// built. Events that arrive after the unlock go out on the next Update.
void MachineLearning::Update() {
    MlState& s = State();
    {
        RevenueQueue& queue = Revenue();
        std::lock_guard lock(queue.mutex);
        s.receivedRevenueList.insert(s.receivedRevenueList.end(), queue.events.begin(),
                                     queue.events.end());
        queue.events.clear();
    }
    const std::vector<RevenueEvent> events = std::move(s.receivedRevenueList);
    // Leaves the list in a known empty state after the move, so no event is reported twice.
    s.receivedRevenueList.clear();
    for (const RevenueEvent& event : events) {
        ReportRevenue({{"ad_type", event.adType}, {"revenue", event.revenue}});
    }
}

void MachineLearning::ReportRevenue(const AnalyticsParams& entries) {
    const std::string url = RevenueEndpoint();
    if (State().experiments.empty() || url.empty()) {
        return;
    }
    Client();
    ExtTask::Skip(PostAndForget(State().client, url, RequestJson(entries)));
}

HttpClient& MachineLearning::Client() {
    MlState& s = State();
    if (!s.client) {
        s.client = std::make_shared<HttpClient>();
    }
    return *s.client;
}

// Requests already running keep the client they started with. A null client makes Client() build a
// new one for the next request.
void MachineLearning::SetHttpClient(std::shared_ptr<HttpClient> client) {
    State().client = std::move(client);
}

float MachineLearning::timeoutSeconds() {
    return State().timeoutSeconds;
}
void MachineLearning::SetTimeoutSeconds(float seconds) {
    State().timeoutSeconds = seconds;
}

// Also closes the revenue gate and restores the default timeout. The marks in DevicePrefs stay, so
// a later InitAfterSceneLoad enrols by them.
void MachineLearning::Reset() {
    State() = MlState{};
    RevenueQueue& queue = Revenue();
    std::lock_guard lock(queue.mutex);
    queue.events.clear();
    queue.subscribed = false;
}

}  // namespace sv
