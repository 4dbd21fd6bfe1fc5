#include "game/gameplay/buildings/OverrideNukeBuildingLevelCommand.h"

#include "game/gameplay/buildings/StrikeBuildingGrants.h"

namespace sv {

void OverrideNukeBuildingLevelCommand::Execute() {
    const auto& updated = hqBuildingVo.get();
    if (!updated || updated->buildingType != BuildingType::TENT ||
        playerModel->currentLevelIndex() < kFromLevelIndex) {
        return;
    }
    const auto silo = StrikeBuildingGrants::FirstSilo(*hqModel);
    if (!silo || silo->buildingStatsVo.buildingLevel != 0 ||
        !StrikeBuildingGrants::IsVisibleAndUnlocked(*silo)) {
        return;
    }
    StrikeBuildingGrants(*modelSignals, *gameplaySignals).GrantSilo(silo);
    tutorialSignals->UseNukeTutorial.Dispatch();
}

}  // namespace sv
