/*
 * Dispatches the capture-flag signal when level data exists, its enemies are all dead and
 * HasRankToFinish accepts the player's rank.
 */
#include "game/gameplay/tutorials/CaptureFlagTutorialCommand.h"

#include "game/gameplay/tutorials/FinishRankRule.h"

namespace sv {

void CaptureFlagTutorialCommand::Execute() {
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    if (level && level->allEnemyUnitsAreDead() && HasRankToFinish(*levelConfig, *playerModel)) {
        tutorialSignals->ShowCaptureFlagTutorial.Dispatch();
    }
}

}  // namespace sv
