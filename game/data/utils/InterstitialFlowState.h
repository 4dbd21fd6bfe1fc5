#pragma once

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

    static void Reset() {
        abVariant3Boxes.clear();
        quickBreakInProgress = false;
        interstitialCounter = 0;
    }
};

}  // namespace sv
