#include "game/gameplay/buildings/OverrideAirportBuildingLevelCommand.h"

#include "game/gameplay/buildings/StrikeBuildingGrants.h"

namespace sv {

void OverrideAirportBuildingLevelCommand::Execute() {
    const auto& updated = hqBuildingVo.get();
    if (!updated || updated->buildingType != BuildingType::TENT ||
        playerModel->currentLevelIndex() < kFromLevelIndex) {
        return;
    }
    const auto airport = StrikeBuildingGrants::FirstAirport(*hqModel);
    if (!airport || airport->buildingStatsVo.buildingLevel != 0 ||
        !StrikeBuildingGrants::IsVisibleAndUnlocked(*airport)) {
        return;
    }
    StrikeBuildingGrants(*modelSignals, *gameplaySignals).GrantAirport(airport, true);
    tutorialSignals->UseAirportTutorial.Dispatch();
}

}  // namespace sv
