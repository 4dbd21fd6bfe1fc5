#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/analytics/ABTest.h"
#include "kit/analytics/AnalyticsValue.h"
#include "kit/analytics/Endpoint.h"
#include "kit/analytics/IAnalyticsPlugin.h"
#include "kit/analytics/StandardEventType.h"
#include "kit/core/KitObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/tasks/Task.h"

namespace sv {

// The kit's analytics facade: every kit event goes through LogEvent, is merged with the
// default parameters on the main thread and written by each endpoint. Around it: the
// install identity, the 300-second session, retention days, level and ad events, and the
// A/B tests. Its behaviour lives on the persistent "VantrellAnalytics" object.
class Analytics : public Behaviour {
public:
    static constexpr int SESSION_TIMEOUT_INTERVAL = 300;
    using Params = std::optional<AnalyticsParams>;
    using LevelHook = std::function<void(int levelId, const AnalyticsParams& parameters)>;

    static void Register();
    static Task<> InitAfterSceneLoad(KitObject value);

    // Any thread. The parameters are copied at the call; the event is built in the next
    // drain of the kit's main-thread queue.
    static void LogEvent(const std::string& eventName, Params parameters = std::nullopt);
    static void LogStandardEvent(StandardEventType type, Params parameters = std::nullopt);
    static void LogLevelStarted(int levelID, Params parameters = std::nullopt);
    static void LogLevelSucceeded(int levelID, int seconds, Params parameters = std::nullopt);
    static void LogLevelFailed(int levelID, int seconds, Params parameters = std::nullopt);
    static void LogScreen(const std::string& screenName);
    static void LogButton(const std::string& screenName, const std::string& buttonName);
    static void LogProgress(const std::string& progressType, const std::string& unit);
    static void LogSubscription(const std::string& sku, double price, const std::string& currency,
                                const std::string& receipt, const std::string& source);
    static void LogAdWillDisplay(const std::string& adType, const std::string& source,
                                 const std::string& network);
    static void LogAdStarted(const std::string& adType, const std::string& source,
                             const std::string& network, double revenue);
    static void LogAdDisplayed(const std::string& adType, const std::string& source);
    static void LogAdRevenue(const std::string& adType, const std::string& adUnit,
                             const std::string& network, double revenue);
    static std::string StandardType(const std::string& adType);

    static int lastPlayedLevel();
    static void SetLastPlayedLevel(int level);
    // True on the first read on a device that never recognised an install.
    static bool IsNewInstall();
    static bool IsNewInstallSession();
    static std::string InstallID();
    // Whole seconds since the last player input, rounded half to even.
    static int LastInteraction();
    static const std::string& SESSION_ID();

    // A/B tests.
    static void CreateAbTests();
    static int GetGroupForABTest(const std::string& abTestName);
    static void OverrideGroupForABTest(const std::string& abTestName, int groupID);
    static void ClearOverrideGroupForABTest(const std::string& abTestName);
    // Null until the analytics start-up has built them.
    static std::vector<ABTest>* GetABTests();
    static AnalyticsParams GetABTestParameters();
#ifndef NDEBUG
    static void ShowABTestPanel();
    static void HideABTestPanel();
#endif

    static void SetPlugin(std::shared_ptr<IAnalyticsPlugin> plugin);
    static std::shared_ptr<IAnalyticsPlugin> plugin();
    static const std::vector<std::unique_ptr<Endpoint>>& loggers();
    static std::vector<LevelHook>& OnLogLevelStarted();
    static std::vector<LevelHook>& OnLogLevelSucceeded();
    static std::vector<LevelHook>& OnLogLevelFailed();
    static void SaveEventLogs();
    static void Reset();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static AnalyticsParams FilterReserved(const Params& parameters);
    static void SendInstall();
    static void ReportAdvertisingId();
    static void CheckRetention();
    static void LogLevelEnded(StandardEventType type, int levelID, int seconds, Params parameters,
                              std::vector<LevelHook>& hook);
};

}  // namespace sv
