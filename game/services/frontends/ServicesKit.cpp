/*
 * Forwards the game's calls to the kit's static Analytics, MnAdvert and MnNotification classes and
 * keeps no state of its own. The kit's ads and notification headers are included in the source
 * only, so users of ServicesKit.h do not pull them in.
 */
#include "game/services/frontends/ServicesKit.h"

#include "kit/ads/MnAdvert.h"
#include "kit/analytics/Analytics.h"
#include "kit/analytics/JsonlAnalyticsPlugin.h"
#include "kit/notifications/MnNotification.h"

namespace sv {

const char* const ServicesKit::kAnalyticsFileName = JsonlAnalyticsPlugin::kFileName;

void ServicesKit::LogEvent(const std::string& eventName, const AnalyticsParams& parameters) {
    Analytics::LogEvent(eventName, parameters);
}

void ServicesKit::LogLevelStarted(int levelId) {
    Analytics::LogLevelStarted(levelId);
}

void ServicesKit::LogLevelSucceeded(int levelId, int seconds) {
    Analytics::LogLevelSucceeded(levelId, seconds);
}

int ServicesKit::GetGroupForABTest(const std::string& abTestName) {
    return Analytics::GetGroupForABTest(abTestName);
}

// The kit builds its test panel into debug builds only.
void ServicesKit::ShowABTestPanel() {
#ifndef NDEBUG
    Analytics::ShowABTestPanel();
#endif
}

void ServicesKit::StartAds(const std::string& preferredNetwork, int delayFrames) {
    // Forget drops the task, so the caller goes on at once and cannot learn when Init ends.
    MnAdvert::Init(preferredNetwork, delayFrames).Forget();
}

Task<> ServicesKit::AwaitKitNotifications() {
    return MnNotification::Init(0);
}

}  // namespace sv
