#pragma once

#include "platform/engine/SceneManager.h"

namespace sv {

// The "Studio" scene: its one root "3dStudio" holds the studio with its camera, and the soldier
// with his looks, his idle animation and his two effects.
struct StudioScene {
    static constexpr const char* kRootName = "3dStudio";
    static constexpr int kLookCount = 6;
    static constexpr const char* kIdleState = "Idle";

    static SceneBuilder Builder(int lookCount = kLookCount);
};

}  // namespace sv
