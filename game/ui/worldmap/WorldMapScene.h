#pragma once

#include "platform/engine/SceneManager.h"

namespace sv {

// The "WorldMap" scene: the root "WorldMapLoader" carries the planet (its area container and
// the flags turn with it) and the flag spawner; the lobby's main camera looks at it from the
// negative Z axis. Its templates live under "Prefabs/WorldMap/".
struct WorldMapScene {
    static constexpr const char* kRootName = "WorldMapLoader";
    static constexpr const char* kAreaPrefab = "Prefabs/WorldMap/Area";
    static constexpr const char* kWaterPrefab = "Prefabs/WorldMap/Water";
    static constexpr const char* kFlagPlayer = "Prefabs/WorldMap/FlagPlayer";
    static constexpr const char* kFlagEnemy = "Prefabs/WorldMap/FlagEnemy";
    static constexpr const char* kCompleteLine = "Prefabs/WorldMap/CompleteProgressLine";
    static constexpr const char* kIncompleteLine = "Prefabs/WorldMap/IncompleteProgressLine";
    static constexpr int kImpactIterations = 3;
    static constexpr float kClampIterationMagnitude = 0.05f;
    static constexpr float kCameraDistance = 3.4f;

    // The templates and the configuration asset the scene reads. Safe to call again.
    static void RegisterAssets();
    static SceneBuilder Builder();
};

}  // namespace sv
