/*
 * Checks once, as the command starts, whether the ammunition building is ready, and then either
 * shows the upgrade hint at once or runs the delayed camera pan first. Each path ends in Remove.
 */
#include "game/gameplay/tutorials/ShowAmmoUpgradeTutorialCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/AmmoHqBuildingMono.h"

namespace sv {

void ShowAmmoUpgradeTutorialCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    if (!tutorialModel->HasTutorialCompletedForLevel(TutorialType::AMMO_UPGRADE, 0)) {
        ammo_ = Ref<AmmoHqBuildingMono>(ReadyAmmoBuilding());
    }
    // Empty both when the tutorial was completed earlier and when the building is not ready; only
    // the second case leaves it to be tried again.
    if (!ammo_) {
        Remove();
        return;
    }
    // Recorded before the hint shows, so a level that ends during the pan delay still uses up the
    // tutorial.
    tutorialModel->SetTutorialCompleted(TutorialType::AMMO_UPGRADE, 0);
    if (updatedBuilding->buildingType == BuildingType::RANK_AREA) {
        StartRoutine(PanThenHint());
        return;
    }
    ammo_->ShowUpgradeHint();
    Remove();
}

AmmoHqBuildingMono* ShowAmmoUpgradeTutorialCommand::ReadyAmmoBuilding() const {
    const auto building = runtimeHqModel->GetBuildingByType(BuildingType::AMMO_BUILDING);
    AmmoHqBuildingMono* view = nullptr;
    if (!BuildingVoExt::TryToGetGameObjectRefComponent(building.get(), view)) {
        return nullptr;
    }
    const BuildingStatsVo& stats = building->buildingStatsVo;
    return stats.buildingLevel != 0 && stats.shouldBeUnlocked && stats.shouldBeVisible ? view
                                                                                       : nullptr;
}

Routine ShowAmmoUpgradeTutorialCommand::PanThenHint() {
    co_await WaitForSecondsRealtime(kPanDelaySeconds);
    // The building's object may have gone during the wait, so the reference is tested again before
    // its transform is used.
    if (!ammo_) {
        Remove();
        co_return;
    }
    cameraSignals->PanInOutToObject.Dispatch(Ref<Transform>(ammo_->transform()));
    ammo_->ShowUpgradeHint();
    Remove();
}

}  // namespace sv
