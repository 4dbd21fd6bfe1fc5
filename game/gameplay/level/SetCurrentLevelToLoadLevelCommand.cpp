/*
 * Copies the index waiting to be loaded into the current one, for the boss track or for the
 * campaign, never both.
 */
#include "game/gameplay/level/SetCurrentLevelToLoadLevelCommand.h"

#include "game/data/models/PlayerPrefHelper.h"

namespace sv {

void SetCurrentLevelToLoadLevelCommand::Execute() {
    if (PlayerPrefHelper::IsBossLevelActive(*playerPrefs)) {
        playerModel->SetCurrentLevelIndexBoss(playerModel->loadLevelIndexBoss());
    } else {
        playerModel->SetCurrentLevelIndex(playerModel->loadLevelIndex());
    }
}

}  // namespace sv
