#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/TutorialSignals.h"

namespace sv {

// The last enemy of a tutorial level's last section is dead: show the flag, or first the rank
// area when the flag asks for a rank the player has not reached.
class DispatchRankTutorialCommand : public MVCCommand<> {
public:
    Inject<TutorialSignals> tutorialSignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;

private:
    // The kill just counted is the one that reached the section's total; a later kill finds
    // the tutorial already under way.
    static bool KillReachedTheTotal(const RuntimeLevelDataVo& level) {
        return level.killedEnemyUnitCount - 1 < level.enemyUnitCount;
    }
};

}  // namespace sv
