#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// What the interstitial flow keeps between its runs, class-wide: a new process (and a test)
// starts from Reset.
struct InterstitialFlowState {
    // The ad drop boxes of the third variant still standing on the battlefield; a section
    // change takes them away.
    static inline std::vector<Ref<GameObject>> abVariant3Boxes;
    // A quick-break crate's ad break runs: no other crate reacts meanwhile.
    static inline bool quickBreakInProgress = false;
    // Interstitials shown from the third level on, quick breaks included.
    static inline int interstitialCounter = 0;
    // A quick-break routine of the timed check or of a finished fight runs: no second starts.
    static inline bool adRoutineActive = false;
    // Quick breaks wait while the game clock (scaled seconds) is below this: a rank-area
    // upgrade has the screen.
    static inline float tempDisableAdsTime = 0.0f;
    // When the last app-open interstitial closed, local clock seconds; none yet this run.
    static inline std::optional<std::int64_t> lastInterOpenShownTime;
    // An app-open interstitial is being decided or shown.
    static inline bool interOpenInProgress = false;

    static void Reset() {
        abVariant3Boxes.clear();
        quickBreakInProgress = false;
        interstitialCounter = 0;
        adRoutineActive = false;
        tempDisableAdsTime = 0.0f;
        lastInterOpenShownTime.reset();
        interOpenInProgress = false;
    }
};

}  // namespace sv
