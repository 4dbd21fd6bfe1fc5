/*
 * Picks one of two tutorial signals after a kill in the last section of a level with index 2 or
 * lower.
 */
#include "game/gameplay/tutorials/DispatchRankTutorialCommand.h"

#include "game/gameplay/tutorials/FinishRankRule.h"
#include "game/gameplay/tutorials/TutorialStepCommand.h"

namespace sv {

void DispatchRankTutorialCommand::Execute() {
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    if (!level || playerModel->currentLevelIndex() > kLastTutorialLevelIndex ||
        !level->isThisLastSection() || !KillReachedTheTotal(*level)) {
        return;
    }
    // A negative required rank counts as reached, so a level without one goes straight to the
    // flag.
    if (HasRankToFinish(*levelConfig, *playerModel)) {
        tutorialSignals->ShowCaptureFlagTutorial.Dispatch();
    } else {
        tutorialSignals->ShowRankAreaTutorial.Dispatch();
    }
}

}  // namespace sv
