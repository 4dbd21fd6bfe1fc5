#pragma once

#include <string>

#include "kit/analytics/AnalyticsValue.h"
#include "platform/tasks/Task.h"

namespace sv {

// The game's door to the services kit: its analytics events, its A/B groups and its ads layer.
// Game folders call these instead of the kit.
class ServicesKit {
public:
    // The kit's own file of recorded events in the player's data folder.
    static const char* const kAnalyticsFileName;

    static void LogEvent(const std::string& eventName, const AnalyticsParams& parameters);
    // A level (or a level's section) started or won, without parameters; the kit times the
    // level itself.
    static void LogLevelStarted(int levelId);
    static void LogLevelSucceeded(int levelId, int seconds);
    // The player's group of the named A/B test (0 outside the test).
    static int GetGroupForABTest(const std::string& abTestName);
    // Nothing in a release build.
    static void ShowABTestPanel();
    // Starts the kit's ads layer after `delayFrames` frames, without waiting for it.
    static void StartAds(const std::string& preferredNetwork, int delayFrames);
    // Ends once the kit's notification start-up (which cancels every notification of the
    // application) is over.
    static Task<> AwaitKitNotifications();
};

}  // namespace sv
