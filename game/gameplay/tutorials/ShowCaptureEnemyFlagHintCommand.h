#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/gameplay/tutorials/CaptureEnemyFlagHintRule.h"

namespace sv {

// Every enemy is dead: name the flag to take.
class ShowCaptureEnemyFlagHintCommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};

    void Execute() override {
        if (CaptureEnemyFlagHintApplies(*playerModel, *runtimeLevelDataModel) &&
            runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead()) {
            ScreenSignalsExt::Open(*screenSignals, GameScreens::CaptureEnemyFlagHint);
        }
    }
};

}  // namespace sv
