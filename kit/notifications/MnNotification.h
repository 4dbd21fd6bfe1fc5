#pragma once

#include "kit/core/KitObject.h"
#include "platform/tasks/Task.h"

namespace sv {

// The kit's re-engagement notifications: at every launch it cancels the application's
// notifications, reports the one the application was opened from, and schedules its four
// notifications 1, 3, 7 and 30 days ahead on its own channel. The game's notifications wait
// for it.
class MnNotification {
public:
    static constexpr const char* kChannelId = "vantrell_notifications";

    // Waits delayFrames frames; the first call past its wait does the start-up. Every call's
    // task ends when the start-up is over, so whoever schedules after it is not wiped by its
    // cancel-all.
    static Task<> Init(int delayFrames);
    static bool hasInit() { return hasInit_; }

    static void Register();
    static Task<> InitAfterSceneLoad(KitObject value);
    static void Reset();

private:
    static Task<> StartUp();

    static inline bool hasInit_ = false;
    static inline Task<> startUp_;
};

}  // namespace sv
