/*
 * Sends the level-updated signal once per building while the game status is blocked, and unblocks
 * it after the last.
 */
#include "game/gameplay/buildings/UpdateAllHqBuildingCommand.h"

#include "game/data/config/RD_GameStatus.h"

namespace sv {

void UpdateAllHqBuildingCommand::Execute() {
    const Ref<RD_GameStatus> status = gameModel->Status();
    if (status) {
        status->Block();
    }
    // Looping over a copy keeps the iteration valid if a listener changes the list.
    for (const auto& building : std::vector(hqModel->AllHqBuildings())) {
        if (building) {
            modelSignals->OnHqBuildingLevelUpdated.Dispatch(building);
        }
    }
    if (status) {
        status->UnBlock();
    }
}

}  // namespace sv
