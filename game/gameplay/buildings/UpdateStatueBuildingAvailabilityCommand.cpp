/*
 * Sets whether the statue is visible and whether its upgrade slot is open, then sends a refresh on
 * every run, changed or not. The slot depends on a scan of all headquarters buildings with
 * OffersUpgradeBeforeStatue, which relies on the visibility and slot flags stored in their data.
 */
#include "game/gameplay/buildings/UpdateStatueBuildingAvailabilityCommand.h"

#include <algorithm>
#include <array>

#include "game/entities/buildings/HqBuildingUpgradeHolder.h"
#include "platform/engine/GameObject.h"

namespace sv {

namespace {

// Kinds whose levels do not hold the statue back.
constexpr std::array kNotCounted{
    BuildingType::SOLIDER_STACK, BuildingType::DISPENSER,       BuildingType::RANK_AREA,
    BuildingType::CHARGE_AREA,   BuildingType::TANK_STACK,      BuildingType::HEAL_ZONE,
    BuildingType::NUKE_BUILDING, BuildingType::STORAGE_BOX,     BuildingType::EXCHANGE_BUILDING,
    BuildingType::STATUE_BUILDING};

}  // namespace

bool UpdateStatueBuildingAvailabilityCommand::OffersUpgradeBeforeStatue(
    const HqBuildingVo& building) {
    const BuildingStatsVo& stats = building.buildingStatsVo;
    // Every condition must hold: an upgradable, visible airport with its slots shown holds the
    // statue back, but not once those slots are hidden.
    return stats.canUpgrade() &&
           std::find(kNotCounted.begin(), kNotCounted.end(), building.buildingType) ==
               kNotCounted.end() &&
           stats.shouldBeVisible && !stats.ignoreVisibilityUpdate && building.isUpgradeSlotVisible;
}

void UpdateStatueBuildingAvailabilityCommand::Execute() {
    const auto statue = hqModel->GetBuildingByType(BuildingType::STATUE_BUILDING);
    if (!statue) {
        return;
    }
    // Level index 1 keeps it hidden and 2 shows it.
    statue->buildingStatsVo.shouldBeVisible =
        playerModel->currentLevelIndex() > kVisibleAboveLevelIndex;
    const auto& buildings = hqModel->AllHqBuildings();
    // Null entries are passed over, and an empty list counts as done.
    const bool othersDone = std::none_of(buildings.begin(), buildings.end(), [](const auto& b) {
        return b && OffersUpgradeBeforeStatue(*b);
    });
    if (statue->gameObjectRef) {
        if (auto* holder =
                statue->gameObjectRef->GetComponentInChildren<HqBuildingUpgradeHolder>(true)) {
            holder->gameObject()->SetActive(othersDone);
        }
    }
    modelSignals->OnHqBuildingUpdated.Dispatch(statue);
}

}  // namespace sv
