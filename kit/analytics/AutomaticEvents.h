#pragma once

#include <string_view>

#include "kit/core/KitObject.h"
#include "platform/tasks/Task.h"

namespace sv {

// Counts, per device, how often the kit's ads were started, clicked, closed and watched. The
// counters live in the device preferences for good: never reset.
class AutomaticEvents {
public:
    static constexpr const char* kWatchInter = "vt_watch_inter";
    static constexpr const char* kCloseInter = "vt_close_inter";
    static constexpr const char* kClickInter = "vt_click_inter";
    static constexpr const char* kStartRewarded = "vt_start_rewarded";
    static constexpr const char* kCloseRewarded = "vt_close_rewarded";
    static constexpr const char* kClickRewarded = "vt_click_rewarded";
    static constexpr const char* kWatchRewarded = "vt_watch_rewarded";

    static void Register();
    static Task<> InitAfterAssembliesLoaded(KitObject value);

private:
    static void Count(std::string_view key);
};

}  // namespace sv
