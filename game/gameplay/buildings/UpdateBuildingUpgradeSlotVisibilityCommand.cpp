/*
 * Decides for each building whether its upgrade slots are offered, stores the answer in the
 * building's data and then applies it to the scene. ShowSlots switches the holder under each
 * level's visual root, so the slots are right whichever level is displayed.
 */
#include "game/gameplay/buildings/UpdateBuildingUpgradeSlotVisibilityCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/buildings/HqBuildingUpgradeHolder.h"
#include "platform/engine/GameObject.h"

namespace sv {

namespace {

void ShowSlots(BaseHqBuildingMono& view, bool offered) {
    for (const Ref<Transform>& root : view.levelVisualRoots) {
        if (!root) {
            continue;
        }
        // The argument includes inactive children; without it a holder hidden by an earlier pass
        // could not be found and shown again.
        if (auto* holder = root->GetComponentInChildren<HqBuildingUpgradeHolder>(true)) {
            holder->gameObject()->SetActive(offered);
        }
    }
}

}  // namespace

void UpdateBuildingUpgradeSlotVisibilityCommand::Execute() {
    const std::int32_t levelIndex = playerModel->currentLevelIndex();
    for (const auto& building : std::vector(hqModel->AllHqBuildings())) {
        if (!building || building->buildingStatsVo.ignoreVisibilityUpdate) {
            continue;
        }
        const bool offered = BuildingVoExt::ShouldUpgradeSlotsBeVisible(
            *building, unlockConfig->GetRequirements(building->name), levelIndex);
        // Stored before the view check, so the flag is current even without a view; the statue's
        // availability check reads it.
        building->isUpgradeSlotVisible = offered;
        BaseHqBuildingMono* view = nullptr;
        if (!BuildingVoExt::HasValidDataForGameplay(building.get(), true, view)) {
            continue;
        }
        if (building->buildingType == BuildingType::STORAGE_BOX) {
            view->gameObject()->SetActive(offered);
        } else {
            ShowSlots(*view, offered);
        }
    }
}

}  // namespace sv
