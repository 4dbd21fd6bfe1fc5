#pragma once

namespace sv {

// Screens whose being up changes what the battlefield and the ad flow do. The screens set
// these; the level's commands read them without knowing the screens.
struct ScreenVisibility {
    // The won level's window: no quick break, countdown or interstitial over it.
    static inline bool levelCompletedVisible = false;
    // The starter-pack offer: the mini-shop after every third quick break waits.
    static inline bool starterPackVisible = false;

    static void Reset() {
        levelCompletedVisible = false;
        starterPackVisible = false;
    }
};

}  // namespace sv
