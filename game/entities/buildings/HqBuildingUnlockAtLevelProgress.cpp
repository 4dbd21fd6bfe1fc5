/*
 * Switches a slot between its locked and unlocked objects from the building's stats, finding the
 * building among its parents when none is set.
 */
#include "game/entities/buildings/HqBuildingUnlockAtLevelProgress.h"

#include "platform/engine/GameObject.h"

namespace sv {

void HqBuildingUnlockAtLevelProgress::UpdateVisuals(const std::shared_ptr<Texture>& rankTexture) {
    if (!baseHqBuildingMono) {
        baseHqBuildingMono = GetComponentInParent<BaseHqBuildingMono>(true);
    }
    const auto vo = baseHqBuildingMono ? baseHqBuildingMono->hqBuildingVo() : nullptr;
    if (vo == nullptr || !vo->buildingStatsVo.shouldBeVisible) {
        return;
    }
    const bool unlocked = vo->buildingStatsVo.shouldBeUnlocked;
    // The rank texture is applied only while locked; an unlocked slot leaves the mesh's texture as
    // it was.
    if (!unlocked && rankMesh) {
        rankMesh->material()->SetMainTexture(rankTexture);
    }
    if (unlockedRoot) {
        unlockedRoot->SetActive(unlocked);
    }
    if (lockedRoot) {
        lockedRoot->SetActive(!unlocked);
    }
}

}  // namespace sv
