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

    static void Reset() { abVariant3Boxes.clear(); }
};

}  // namespace sv
