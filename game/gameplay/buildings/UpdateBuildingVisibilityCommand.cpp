#include "game/gameplay/buildings/UpdateBuildingVisibilityCommand.h"

#include "game/data/ext/BuildingVoExt.h"

namespace sv {

void UpdateBuildingVisibilityCommand::Execute() {
    // A refresh may change the list: the pass goes over the buildings as they were.
    const std::vector<std::shared_ptr<HqBuildingVo>> buildings = hqModel->AllHqBuildings();
    const std::int32_t rank = playerModel->playerRankIndex();
    const std::int32_t levelIndex = playerModel->currentLevelIndex();
    for (const auto& building : buildings) {
        if (building) {
            Update(building, buildings, rank, levelIndex);
        }
    }
}

void UpdateBuildingVisibilityCommand::Update(
    const std::shared_ptr<HqBuildingVo>& building,
    const std::vector<std::shared_ptr<HqBuildingVo>>& buildings, std::int32_t rank,
    std::int32_t levelIndex) {
    BuildingStatsVo& stats = building->buildingStatsVo;
    if (stats.ignoreVisibilityUpdate) {
        stats.shouldBeVisible = true;
        stats.shouldBeUnlocked = true;
        modelSignals->OnHqBuildingUpdated.Dispatch(building);
        return;
    }
    const UnlockConfig config = unlockConfig->GetRequirements(building->name);
    const bool visible = BuildingVoExt::ShouldBeVisible(*building, config, buildings, rank);
    const bool unlocked = BuildingVoExt::ShouldBeUnlocked(*building, config, rank);
    const bool offered = BuildingVoExt::ShouldUpgradeSlotsBeVisible(*building, config, levelIndex);
    if (visible == stats.shouldBeVisible && unlocked == stats.shouldBeUnlocked) {
        return;
    }
    const bool announced = unlockHistory->HasUnlockedBuilding(building->name);
    stats.shouldBeVisible = visible;
    stats.shouldBeUnlocked = unlocked;
    modelSignals->OnHqBuildingUpdated.Dispatch(building);
    // Visibility plays no part: a hidden building's unlock is announced too.
    if (unlocked && offered && !announced) {
        unlockHistory->SetBuildingUnlocked(building->name);
        // Stored at once: the level's end stores the headquarters without a save point, and a
        // history that missed the unlock would never announce it again.
        unlockHistory->Save();
        gameplaySignals->OnNewBuildingUnlocked.Dispatch(building);
    }
}

}  // namespace sv
