#pragma once

#include "kit/analytics/AnalyticsValue.h"
#include "kit/core/KitObject.h"
#include "platform/tasks/Task.h"

namespace sv {

// The parameters every kit event carries, in their order.
class AnalyticsParameters {
public:
    static void Register();
    // Fills the defaults (order -19 of the after-scene-load hook).
    static Task<> InitAfterSceneLoad(KitObject value);
    static const AnalyticsParams& defaultParameters();
    // A copy of the defaults with "event_id", "time", "sid" and "last_interaction" anew.
    static AnalyticsParams CreateUniqueParameters();
    static void Reset();
};

}  // namespace sv
