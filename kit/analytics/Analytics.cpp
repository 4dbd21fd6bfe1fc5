/*
 * Turns game happenings into named events and hands them to the endpoints. The level, ad and
 * purchase helpers build parameters and pass through LogStandardEvent to LogEvent, which queues
 * the delivery on the MnThread worker. InitAfterSceneLoad must run first: it creates the
 * endpoints, restores the last played level and sets up the A/B tests before it reports the
 * session start. From then on Update watches for input to decide when a new session begins, and
 * ticks the endpoints. Everything shared sits in one static state, with the values that outlive
 * the process mirrored in DevicePrefs.
 */
#include "kit/analytics/Analytics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "kit/analytics/AnalyticsParameters.h"
#include "kit/analytics/AnalyticsReservedFields.h"
#include "kit/analytics/JsonlAnalyticsPlugin.h"
#include "kit/analytics/SnowflakeEndpoint.h"
#include "kit/core/Common.h"
#include "kit/core/DevicePrefs.h"
#include "kit/core/ExtDict.h"
#include "kit/core/ExtTask.h"
#include "kit/core/KitLog.h"
#include "kit/core/KitServices.h"
#include "kit/core/MnThread.h"
#include "kit/core/VantrellApp.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/store/Guid.h"

#ifndef NDEBUG
#include "kit/analytics/ABTestPanel.h"
#endif

namespace sv {
namespace {

// The optionals separate "not set yet" from a real value: abTests without a value means
// CreateAbTests has not run, while an empty vector means that the settings list no tests. The
// string ids use the empty string for the same purpose and are generated on first request.
struct AnalyticsState {
    Ref<Analytics> instance;
    std::shared_ptr<IAnalyticsPlugin> plugin;
    std::vector<std::unique_ptr<Endpoint>> loggers;
    std::optional<std::vector<ABTest>> abTests;
    std::vector<std::string> reservedKeywords;
    std::string sessionId;
    std::optional<std::int64_t> lastEventTimeMs;
    bool isNewInstallSession = false;
    std::string installId;
    int lastPlayedLevelCache = 0;
    float levelStartTime = 0.0f;
    std::vector<Analytics::LevelHook> onStarted;
    std::vector<Analytics::LevelHook> onSucceeded;
    std::vector<Analytics::LevelHook> onFailed;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

// The first call takes the present moment as the last interaction, so idle time is counted from
// there and not from the epoch.
std::int64_t LastEventTimeMs() {
    auto& s = State();
    if (!s.lastEventTimeMs) {
        s.lastEventTimeMs = KitServices::clock().UtcNowMilliseconds();
    }
    return *s.lastEventTimeMs;
}

// Keys are upper case because StandardType converts its input before the lookup.
const std::map<std::string, std::string>& AdTypes() {
    static const std::map<std::string, std::string> types = {
        {"INTERSTITIAL", "INTERSTITIAL"},
        {"INTER", "INTERSTITIAL"},
        {"INTER_REGULAR", "INTERSTITIAL"},
        {"REWARDED", "REWARDED"},
        {"REWARDED_VIDEO", "REWARDED"},
        {"BANNER", "BANNER"},
        {"LEADER", "BANNER"},
        {"APPOPEN", "APPOPEN"},
        {"MREC", "MREC"},
    };
    return types;
}

std::string OrUnknown(const std::string& text) {
    return text.empty() ? "UNKNOWN" : text;
}

// Local calendar day number of a UTC instant, with the device's current offset.
std::int64_t LocalDay(std::int64_t utcSeconds) {
    const IClock& clock = KitServices::clock();
    const std::int64_t offset = clock.LocalNowSeconds() - clock.UtcNowSeconds();
    const std::int64_t local = utcSeconds + offset;
    // Division truncates toward zero, so negative times need the shift to round down: -1 second
    // gives (-1 - 86399) / 86400 = -1, the day before the epoch, where plain division would give
    // day 0.
    return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}

// Handlers run at once on the caller's thread, without waiting for the queued event. They must not
// add to or remove from the list they are called from, since that would invalidate the loop's
// iterators. Empty handlers are skipped.
void RunHook(const std::vector<Analytics::LevelHook>& hook, int levelId,
             const AnalyticsParams& parameters) {
    for (const auto& handler : hook) {
        if (handler) {
            handler(levelId, parameters);
        }
    }
}

}  // namespace

void Analytics::Register() {
    VantrellApp::InitAfterSceneLoad().Register(true, &Analytics::InitAfterSceneLoad,
                                               ViewCore::ConstClient, -18, false);
#ifndef NDEBUG
    Common::RegisterOwnFile(Common::Folder::PersistentData, JsonlAnalyticsPlugin::kFileName);
    Common::RegisterOwnFile(Common::Folder::TemporaryCache, "vt_sf_el11");
#endif
}

Task<> Analytics::InitAfterSceneLoad(KitObject) {
    AnalyticsState& s = State();
    Debug::Log("Analytics:Init");
    VantrellSettings::ins();
    s.lastPlayedLevelCache = DevicePrefs::GetInt("vt_last_played", 0);
    // The instance guards the endpoints as well as the object: a second run adds no second
    // endpoint, which would deliver each event twice.
    if (!s.instance) {
        GameObject* object = GameObject::Create("VantrellAnalytics");
        Object::DontDestroyOnLoad(object);
        s.instance = Ref<Analytics>(object->AddComponent<Analytics>());
        s.loggers.push_back(std::make_unique<SnowflakeEndpoint>(plugin()));
        for (const auto& logger : s.loggers) {
            logger->Init();
        }
    }
    // IsNewInstall sets its mark while answering, so it is asked once here and the answer is kept
    // for IsNewInstallSession. In both branches the tests exist before the session start is
    // logged.
    if (IsNewInstall()) {
        s.isNewInstallSession = true;
        CreateAbTests();
        SendInstall();
    } else {
        CreateAbTests();
    }
    LogStandardEvent(StandardEventType::SessionStart);
    // Before this assignment FilterReserved has no reserved names to compare with and refuses only
    // the "ab_" prefix.
    s.reservedKeywords.assign(AnalyticsReservedFields::All.begin(),
                              AnalyticsReservedFields::All.end());
    ReportAdvertisingId();
    CheckRetention();
    co_await ExtTask::WaitInstant();
}

// The name and parameters are captured by value because the caller's objects may be gone when the
// worker gets to them. The shared parameters are created on the worker too, so they describe the
// moment of delivery, not the moment of the call. Absent parameters become an empty set. No key is
// filtered here; the level methods do that beforehand.
void Analytics::LogEvent(const std::string& eventName, Params parameters) {
    MnThread::ExecuteInThread([eventName, parameters = std::move(parameters)]() mutable {
        AnalyticsParams event = parameters ? std::move(*parameters) : AnalyticsParams();
        ExtDict::MergeOverride(event, AnalyticsParameters::CreateUniqueParameters());
        for (const auto& logger : State().loggers) {
            logger->LogEvent(eventName, event);
        }
    });
}

void Analytics::LogStandardEvent(StandardEventType type, Params parameters) {
    const std::string_view name = StandardEventName(type);
    // A type without a name is dropped silently.
    if (!name.empty()) {
        LogEvent(std::string(name), std::move(parameters));
    }
}

// Refuses single keys, not the whole event: a prohibited key is logged as an error and left out,
// and the others go through. Callers add their own fields such as "level_id" after filtering, so
// those are not checked against the list.
AnalyticsParams Analytics::FilterReserved(const Params& parameters) {
    AnalyticsParams filtered;
    if (!parameters) {
        return filtered;
    }
    const auto& reserved = State().reservedKeywords;
    for (const auto& [key, value] : *parameters) {
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) {
            KitLog::Error("PROHIBITED ANALYTICS KEY: " + key + ", RESERVED FOR SYSTEM USAGE");
        } else if (key.rfind("ab_", 0) == 0) {
            KitLog::Error("PROHIBITED ANALYTICS KEY: " + key + ", RESERVED FOR AB TESTS");
        } else {
            filtered.Set(key, value);
        }
    }
    return filtered;
}

void Analytics::LogLevelStarted(int levelID, Params parameters) {
    AnalyticsState& s = State();
    // Read before SetLastPlayedLevel overwrites it; otherwise the "replay" comparison below would
    // be true for every level.
    const int previous = lastPlayedLevel();
    SetLastPlayedLevel(levelID);
    s.levelStartTime = Time::realtimeSinceStartup();
    // Ids from 1000 up are reduced to their thousands, so 12034 counts as level 12 while 999 stays
    // 999. Only the stored highest level uses this number; the event carries the full id.
    const int levelNumber = levelID >= 1000 ? levelID / 1000 : levelID;
    // The stored value only rises, so replaying an earlier level leaves it alone.
    if (DevicePrefs::GetInt("vt_last_level", 0) < levelNumber) {
        DevicePrefs::SetInt("vt_last_level", levelNumber);
    }
    AnalyticsParams filtered = FilterReserved(parameters);
    filtered.Set("level_id", levelID);
    filtered.Set("replay", levelID == previous);
    LogStandardEvent(StandardEventType::LevelStarted, filtered);
    RunHook(s.onStarted, levelID, filtered);
}

// Shared end of a level for success and failure, which differ only in event type and hook list.
// The hooks receive the same filtered parameters as the event, including the final duration.
void Analytics::LogLevelEnded(StandardEventType type, int levelID, int seconds, Params parameters,
                              std::vector<LevelHook>& hook) {
    AnalyticsParams filtered = FilterReserved(parameters);
    filtered.Set("level_id", levelID);
    // Zero asks for the time since LogLevelStarted, so a level that really took 0 seconds cannot
    // be passed in as such. Without a preceding start the reference is 0 and the whole time since
    // startup is counted. A measured 2.5 s becomes 2, and 3.5 s becomes 4.
    if (seconds == 0) {
        const float measured = Time::realtimeSinceStartup() - State().levelStartTime;
        seconds = static_cast<int>(std::lrint(measured));  // half to even
    }
    filtered.Set("level_duration", seconds);
    LogStandardEvent(type, filtered);
    RunHook(hook, levelID, filtered);
}

void Analytics::LogLevelSucceeded(int levelID, int seconds, Params parameters) {
    LogLevelEnded(StandardEventType::LevelSucceeded, levelID, seconds, std::move(parameters),
                  State().onSucceeded);
}

void Analytics::LogLevelFailed(int levelID, int seconds, Params parameters) {
    LogLevelEnded(StandardEventType::LevelFailed, levelID, seconds, std::move(parameters),
                  State().onFailed);
}

void Analytics::LogScreen(const std::string& screenName) {
    LogStandardEvent(StandardEventType::Screen, AnalyticsParams{{"screen_name", screenName}});
}

void Analytics::LogButton(const std::string& screenName, const std::string& buttonName) {
    LogStandardEvent(StandardEventType::Button,
                     AnalyticsParams{{"screen_name", screenName}, {"button", buttonName}});
}

// The level is the one last passed to LogLevelStarted, or the stored one if none has started in
// this run.
void Analytics::LogProgress(const std::string& progressType, const std::string& unit) {
    LogStandardEvent(StandardEventType::Progress, AnalyticsParams{{"level_id", lastPlayedLevel()},
                                                                  {"progress_type", progressType},
                                                                  {"progress_id", unit}});
}

void Analytics::LogSubscription(const std::string& sku, double price, const std::string& currency,
                                const std::string& receipt, const std::string& source) {
    // all_of is true for an empty range, so an empty source and one made of spaces both become
    // "subscribe". The unsigned char parameter matters, because isspace is undefined for negative
    // values.
    const bool blank =
        std::all_of(source.begin(), source.end(), [](unsigned char c) { return std::isspace(c); });
    LogStandardEvent(StandardEventType::Subscription,
                     AnalyticsParams{{"sku", sku},
                                     {"price", price},
                                     {"currency", currency},
                                     {"receipt", receipt},
                                     {"purchase_source", blank ? "subscribe" : source}});
}

// The ad events form a sequence: this one reports AdStarting, LogAdStarted reports AdStarted and
// LogAdDisplayed reports AdCompleted. They all normalize the type through StandardType and carry
// the last played level, so an ad shown between levels is counted for the level before it.
void Analytics::LogAdWillDisplay(const std::string& adType, const std::string& source,
                                 const std::string& network) {
    LogStandardEvent(StandardEventType::AdStarting,
                     AnalyticsParams{{"ad_type", StandardType(adType)},
                                     {"ad_source", OrUnknown(source)},
                                     {"ad_network", OrUnknown(network)},
                                     {"level_id", lastPlayedLevel()}});
}

void Analytics::LogAdStarted(const std::string& adType, const std::string& source,
                             const std::string& network, double revenue) {
    LogStandardEvent(StandardEventType::AdStarted,
                     AnalyticsParams{{"ad_type", StandardType(adType)},
                                     {"ad_source", OrUnknown(source)},
                                     {"ad_network", OrUnknown(network)},
                                     {"ad_revenue", revenue},
                                     {"level_id", lastPlayedLevel()}});
}

void Analytics::LogAdDisplayed(const std::string& adType, const std::string& source) {
    LogStandardEvent(StandardEventType::AdCompleted,
                     AnalyticsParams{{"ad_type", StandardType(adType)},
                                     {"ad_source", OrUnknown(source)},
                                     {"level_id", lastPlayedLevel()}});
}

void Analytics::LogAdRevenue(const std::string& adType, const std::string& adUnit,
                             const std::string& network, double revenue) {
    LogStandardEvent(StandardEventType::AdRevenue,
                     AnalyticsParams{{"ad_type", StandardType(adType)},
                                     {"ad_unit", OrUnknown(adUnit)},
                                     {"ad_network", OrUnknown(network)},
                                     {"ad_revenue", revenue},
                                     {"level_id", lastPlayedLevel()}});
}

// Folds the different spellings of an ad type into one: "rewarded_video" gives "REWARDED" and
// "Leader" gives "BANNER". An unlisted type is logged as an error but still returned in upper
// case, so its event is not lost.
std::string Analytics::StandardType(const std::string& adType) {
    if (adType.empty()) {
        return "UNKNOWN";
    }
    std::string upper = adType;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto it = AdTypes().find(upper);
    if (it != AdTypes().end()) {
        return it->second;
    }
    Debug::LogError("Vantrell:AdTypeNotFound:" + upper);
    return upper;
}

int Analytics::lastPlayedLevel() {
    return State().lastPlayedLevelCache;
}

// Keep the cache and the stored value together: lastPlayedLevel reads only the cache, and the next
// start fills it from the store.
void Analytics::SetLastPlayedLevel(int level) {
    State().lastPlayedLevelCache = level;
    DevicePrefs::SetInt("vt_last_played", level);
}

// Answers true once per stored preferences, because asking sets the mark. An extra call before
// InitAfterSceneLoad would use up that answer, and no install event would be sent.
bool Analytics::IsNewInstall() {
    if (DevicePrefs::GetInt("INSTALL_LOGGED", 0) == 0) {
        DevicePrefs::SetInt("INSTALL_LOGGED", 1);
        return true;
    }
    return false;
}

bool Analytics::IsNewInstallSession() {
    return State().isNewInstallSession;
}

// Looks in the cache, then in the store, and generates an id only if both are empty. The new id is
// stored right away so that later runs return the same one.
std::string Analytics::InstallID() {
    AnalyticsState& s = State();
    if (s.installId.empty()) {
        s.installId = DevicePrefs::GetString("INSTALL_ID", "");
        if (s.installId.empty()) {
            s.installId = Guid::NewCompactGuid(KitServices::random());
            DevicePrefs::SetString("INSTALL_ID", s.installId);
        }
    }
    return s.installId;
}

// Whole seconds since the last input, rounded half to even. The lower bound of 0 covers a device
// clock that was set back.
int Analytics::LastInteraction() {
    const double seconds =
        static_cast<double>(KitServices::clock().UtcNowMilliseconds() - LastEventTimeMs()) / 1000.0;
    return std::max(0, static_cast<int>(std::lrint(seconds)));
}

// The reference leads into the shared state, where Update replaces the id when a session times
// out. Copy it to hold on to the id of one session.
const std::string& Analytics::SESSION_ID() {
    AnalyticsState& s = State();
    if (s.sessionId.empty()) {
        s.sessionId = Guid::NewCompactGuid(KitServices::random());
    }
    return s.sessionId;
}

void Analytics::SendInstall() {
    const KitDeviceInfo& device = KitServices::device();
    LogStandardEvent(StandardEventType::Install,
                     AnalyticsParams{{"installer", device.installer},
                                     {"device_model", device.deviceModel},
                                     {"operating_system", device.operatingSystem},
                                     {"graphics_memory", device.graphicsMemory},
                                     {"cpu_frequency", device.cpuFrequency},
                                     {"battery_level", device.batteryLevel}});
}

void Analytics::ReportAdvertisingId() {
    const std::string identifier = plugin()->getAdvertisingID();
    // An identifier equal to the stored one was already reported, so an event goes out only when
    // it changes.
    if (identifier == DevicePrefs::GetString("VT_IDFA", "")) {
        return;
    }
    LogEvent("idfaCollected", AnalyticsParams{{"idfa", identifier}});
    DevicePrefs::SetString("VT_IDFA", identifier);
}

void Analytics::CheckRetention() {
    const IClock& clock = KitServices::clock();
    // A negative value means that no install time is stored; this start then becomes day 0.
    int installed = DevicePrefs::GetInt("vt_install_timestamp", -1);
    if (installed < 0) {
        installed = static_cast<int>(clock.UtcNowSeconds());
        DevicePrefs::SetInt("vt_install_timestamp", installed);
    }
    const std::int64_t today = LocalDay(clock.UtcNowSeconds());
    // Counts calendar days, not spans of 24 hours: installed at 23:50 and opened at 00:10, the
    // cohort is already 1.
    const int cohort = static_cast<int>(today - LocalDay(installed));
    const bool milestone = cohort == 1 || cohort == 3 || cohort == 7 || cohort == 14;
    // The stored cohort keeps a second start on the same day from reporting again. Only exact days
    // match, so a player who returns on day 4 after missing day 3 sends nothing until day 7.
    if (milestone && DevicePrefs::GetInt("vt_last_cohort", 0) < cohort) {
        DevicePrefs::SetInt("vt_last_cohort", cohort);
        LogStandardEvent(StandardEventType::Retention, AnalyticsParams{{"retention_day", cohort}});
    }
}

// Rebuilds the tests from the settings and compares their names with those saved by the previous
// start. With a and b saved and b and c in the settings, c is reported as started, a as ended, and
// b and c are saved for next time. Without settings, every saved test counts as ended.
void Analytics::CreateAbTests() {
    AnalyticsState& s = State();
    // From here on GetABTests returns a list instead of null. ABTest pointers taken from an
    // earlier list are no longer valid.
    s.abTests.emplace();
    std::vector<std::string> started;
    try {
        const auto parsed = nlohmann::json::parse(DevicePrefs::GetString("started_ab", ""));
        if (parsed.is_array()) {
            for (const auto& name : parsed) {
                if (name.is_string()) {
                    started.push_back(name.get<std::string>());
                }
            }
        }
    } catch (const std::exception&) {
        started.clear();  // not a JSON array: nothing started yet
    }
    std::vector<std::string> nowStarted;
    if (const VantrellSettings* settings = VantrellSettings::ins()) {
        for (const ABTestElement& element : settings->ABTestElements) {
            ABTest test(element.Name, element.Percent, element.GroupCount);
            if (std::find(started.begin(), started.end(), element.Name) == started.end()) {
                LogStandardEvent(
                    StandardEventType::ABTestStart,
                    AnalyticsParams{{"ab_name", element.Name}, {"ab_variant", test.GroupID()}});
            }
            // Moved only after GroupID has been read for the event; a number drawn there travels
            // along in the object's cache.
            s.abTests->push_back(std::move(test));
            nowStarted.push_back(element.Name);
        }
    }
    for (const std::string& name : started) {
        if (std::find(nowStarted.begin(), nowStarted.end(), name) == nowStarted.end()) {
            LogStandardEvent(StandardEventType::ABTestEnd, AnalyticsParams{{"ab_name", name}});
        }
    }
    DevicePrefs::SetString("started_ab", nlohmann::json(nowStarted).dump());
}

// Null until CreateAbTests has run, which callers use to tell "too early" from "no tests".
std::vector<ABTest>* Analytics::GetABTests() {
    auto& tests = State().abTests;
    return tests ? &*tests : nullptr;
}

// Returns -1 both before the tests exist and for an unknown name, with a different error for each.
// 0 is a valid answer: the device is outside the test.
int Analytics::GetGroupForABTest(const std::string& abTestName) {
    std::vector<ABTest>* tests = GetABTests();
    if (tests == nullptr) {
        Debug::LogError("Please fix ABTest scene load init order");
        return -1;
    }
    for (ABTest& test : *tests) {
        if (test.Name() == abTestName) {
            return test.GroupID();
        }
    }
    KitLog::Error("AB Test not found: " + abTestName);
    return -1;
}

// A group above the test's count is ignored by ABTest without an error here.
void Analytics::OverrideGroupForABTest(const std::string& abTestName, int groupID) {
    if (std::vector<ABTest>* tests = GetABTests()) {
        for (ABTest& test : *tests) {
            if (test.Name() == abTestName) {
                test.SetCustomGroupID(groupID);
                return;
            }
        }
    }
    KitLog::Error("AB Test not found: " + abTestName);
}

void Analytics::ClearOverrideGroupForABTest(const std::string& abTestName) {
    // Any negative value lifts the override. -2 also makes ABTest treat its cache as unread; it
    // then reads back the stored -2, which is still below 0, and GroupID uses the drawn number.
    OverrideGroupForABTest(abTestName, -2);
}

AnalyticsParams Analytics::GetABTestParameters() {
    AnalyticsParams out;
    if (std::vector<ABTest>* tests = GetABTests()) {
        for (ABTest& test : *tests) {
            // The prefix is the one FilterReserved refuses, so level parameters cannot pose as a
            // test's group. GroupID may draw and store a number here on first use.
            out.Set("ab_" + test.Name(), test.GroupID());
        }
    }
    return out;
}

#ifndef NDEBUG
void Analytics::ShowABTestPanel() {
    ABTestPanel::Show();
}
void Analytics::HideABTestPanel() {
    ABTestPanel::Hide();
}
#endif

// The endpoint is handed its plugin when InitAfterSceneLoad builds it, so a replacement has to be
// set before that.
void Analytics::SetPlugin(std::shared_ptr<IAnalyticsPlugin> plugin) {
    State().plugin = std::move(plugin);
}

// Falls back to the JSONL plugin if none was set, so callers can use the result without a null
// check unless the default is changed.
std::shared_ptr<IAnalyticsPlugin> Analytics::plugin() {
    auto& s = State();
    if (!s.plugin) {
        s.plugin = std::make_shared<JsonlAnalyticsPlugin>();
    }
    return s.plugin;
}

const std::vector<std::unique_ptr<Endpoint>>& Analytics::loggers() {
    return State().loggers;
}
std::vector<Analytics::LevelHook>& Analytics::OnLogLevelStarted() {
    return State().onStarted;
}
std::vector<Analytics::LevelHook>& Analytics::OnLogLevelSucceeded() {
    return State().onSucceeded;
}
std::vector<Analytics::LevelHook>& Analytics::OnLogLevelFailed() {
    return State().onFailed;
}

// Calls the endpoints directly on the calling thread, not through the worker's queue.
void Analytics::SaveEventLogs() {
    for (const auto& logger : State().loggers) {
        logger->SaveEventLog();
    }
}

// Drops the hooks, endpoints and ids along with the rest. The worker must be stopped first, as
// Vantrell::Reset does, because queued events read the endpoint list.
void Analytics::Reset() {
    State() = AnalyticsState{};
}

void Analytics::Update() {
    AnalyticsState& s = State();
    if (Input::anyKeyDown() || Input::touchCount() > 0) {
        const std::int64_t now = KitServices::clock().UtcNowMilliseconds();
        // The gap is measured before the time is updated below; the other way round it would be 0
        // and no session would ever time out. It is checked only on input, so an idle game starts
        // its new session at the next touch or key press.
        if (now - LastEventTimeMs() > SESSION_TIMEOUT_INTERVAL * 1000LL) {
            // The new id is set before the session start is queued, so the worker cannot find the
            // old one when it handles that event.
            s.sessionId = Guid::NewCompactGuid(KitServices::random());
            LogStandardEvent(StandardEventType::SessionStart);
        }
        s.lastEventTimeMs = now;
    }
    // Runs on frames without input too, so the endpoints keep receiving elapsed time.
    for (const auto& logger : s.loggers) {
        logger->Update(Time::deltaTime());
    }
}

void Analytics::OnApplicationPause(bool paused) {
    // Saves on the way into the pause, since a suspended app may be ended without a quit call;
    // resuming needs no work.
    if (paused) {
        SaveEventLogs();
    }
}

void Analytics::OnApplicationQuit() {
    SaveEventLogs();
}

}  // namespace sv
