#include "game/gameplay/level/DebugSwitchLevelCommand.h"

#include "game/data/models/PlayerPrefHelper.h"
#include "game/gameplay/level/LoadHeadQuartersFromConfig.h"
#include "game/gameplay/level/ValidatePlayerLevelCommand.h"

namespace sv {

void DebugSwitchLevelCommand::Execute() {
    if (PlayerPrefHelper::IsBossLevelActive(*playerPrefs)) {
        return;
    }
    const std::int32_t n = *levelIndex;
    // The rank area is validated as if the asked level were being played...
    SetIndices(n != 0 ? n : -1, n != 0 ? n : -1);
    commandBinder->RunCommand<ValidatePlayerLevelCommand>();
    // ...then the indices stand one before it, so that the win below advances onto it.
    SetIndices(n != 0 ? n - 2 : -1, n != 0 ? n - 1 : -1);
    PriceEveryBuilding();
    levelSignals->LevelSuccess.Dispatch();
}

void DebugSwitchLevelCommand::SetIndices(std::int32_t current, std::int32_t load) {
    playerModel->SetPlayerRankIndex(-1);
    playerModel->SetCurrentLevelIndex(current);
    playerModel->SetLoadLevelIndex(load);
}

void DebugSwitchLevelCommand::PriceEveryBuilding() {
    const std::size_t placements = hqModel->GetConfig().size();
    HqBuildingList& buildings = hqModel->AllHqBuildings();
    for (std::size_t i = 0; i < placements && i < buildings.size(); ++i) {
        LoadHeadQuartersFromConfig::ApplyPrices(*priceConfig, *buildings[i]);
    }
}

}  // namespace sv
