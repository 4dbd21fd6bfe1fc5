/*
 * Holds the one map of default event parameters and hands out copies of it for single events. The
 * map is filled by the after-scene-load hook that Register sets up. CreateUniqueParameters then
 * copies it and renews the values that differ from event to event, so the stored defaults stay
 * untouched.
 */
#include "kit/analytics/AnalyticsParameters.h"

#include "kit/analytics/Analytics.h"
#include "kit/core/DevicePrefs.h"
#include "kit/core/ExtTask.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Application.h"
#include "platform/store/Guid.h"

namespace sv {
namespace {

AnalyticsParams& Defaults() {
    static AnalyticsParams defaults;
    return defaults;
}

AnalyticsValue NowMilliseconds() {
    return static_cast<long long>(KitServices::clock().UtcNowMilliseconds());
}

}  // namespace

void AnalyticsParameters::Register() {
    VantrellApp::InitAfterSceneLoad().Register(true, &AnalyticsParameters::InitAfterSceneLoad,
                                               ViewCore::ConstClient, -19, false);
}

// Built in a local map and moved in whole, so a second run replaces the earlier defaults and
// leaves no old key behind.
Task<> AnalyticsParameters::InitAfterSceneLoad(KitObject) {
    const KitDeviceInfo& device = KitServices::device();
    AnalyticsParams defaults;
    defaults.Set("api", 1);
    defaults.Set("event_id", Guid::NewGuid(KitServices::random()));
    defaults.Set("time", NowMilliseconds());
    defaults.Set("sid", Analytics::SESSION_ID());
    defaults.Set("last_interaction", Analytics::LastInteraction());
    defaults.Set("app_id", device.appId);
    defaults.Set("version", Application::version());
    defaults.Set("udid", DevicePrefs::DeviceId());
    defaults.Set("iid", Analytics::InstallID());
    defaults.Set("os", "android");
    defaults.Set("os_version", device.androidSdk);
    Defaults() = std::move(defaults);
    return ExtTask::WaitInstant();
}

const AnalyticsParams& AnalyticsParameters::defaultParameters() {
    return Defaults();
}

// Replaced keys keep their place in the order. While the defaults are still empty, or after Reset,
// the result holds just the four keys set here, without "app_id", "udid" and the rest.
AnalyticsParams AnalyticsParameters::CreateUniqueParameters() {
    AnalyticsParams unique = Defaults();
    unique.Set("event_id", Guid::NewGuid(KitServices::random()));
    unique.Set("time", NowMilliseconds());
    unique.Set("sid", Analytics::SESSION_ID());
    unique.Set("last_interaction", Analytics::LastInteraction());
    return unique;
}

void AnalyticsParameters::Reset() {
    Defaults().Clear();
}

}  // namespace sv
