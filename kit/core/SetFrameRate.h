#pragma once

#include "kit/core/KitObject.h"
#include "platform/tasks/Task.h"

namespace sv {

// Keeps the engine's target frame rate at the display's refresh rate: set at the
// before-start stage and again at every active-scene change, closed interstitial or
// rewarded ad, and resume.
class SetFrameRate {
public:
    static void Register();
    static Task<> InitBeforeStart(KitObject value);
    static Task<> OnApplication_Pause(bool paused);
    static void OnActiveSceneChanged();
    static void OnClosedAnyAdType(bool result);

    static int TargetFrameRate();
    // Ignored within 1 s of unscaled time of the last accepted write, and while the engine's
    // target already equals the kept one.
    static void SetTargetFrameRate(int value);

    // The display's refresh rate in whole hertz as the window reports it (0: unknown).
    static void SetDisplayRefreshRate(int hertz);
    static void Reset();
};

}  // namespace sv
