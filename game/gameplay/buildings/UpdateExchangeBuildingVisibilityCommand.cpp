/*
 * Switches the exchange building's object on or off by comparing the player's rank with the one
 * the level requires.
 */
#include "game/gameplay/buildings/UpdateExchangeBuildingVisibilityCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/ExchangedHqBuildingMono.h"
#include "platform/engine/GameObject.h"

namespace sv {

void UpdateExchangeBuildingVisibilityCommand::Execute() {
    ExchangedHqBuildingMono* view = nullptr;
    if (!BuildingVoExt::TryToGetGameObjectRefComponent(
            runtimeHqModel->GetBuildingByType(BuildingType::EXCHANGE_BUILDING).get(), view)) {
        return;
    }
    const std::int32_t required =
        levelConfig->GetLevelCycled(playerModel->GetIndexDynamic()).requiredRankToFinishLevel;
    // A negative requirement hides it. Past the first level, with 4 required, rank 4 shows it
    // while ranks 3 and 5 do not.
    view->gameObject()->SetActive(playerModel->currentLevelIndex() != 0 && required >= 0 &&
                                  required == playerModel->playerRankIndex());
}

}  // namespace sv
