#pragma once

#include <memory>

#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/Texture.h"

namespace sv {

// The upgrade slot's lock sign: the rank a building needs, or the open look once unlocked.
// It changes only when the unlock commands call UpdateVisuals.
class HqBuildingUnlockAtLevelProgress : public Behaviour {
public:
    Ref<BaseHqBuildingMono> baseHqBuildingMono;
    Ref<MeshRenderer> rankMesh;
    Ref<GameObject> unlockedRoot;
    Ref<GameObject> lockedRoot;

    // A building that is not visible keeps its sign as it was.
    void UpdateVisuals(const std::shared_ptr<Texture>& rankTexture);
};

}  // namespace sv
