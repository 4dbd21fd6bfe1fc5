#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/IScreenModel.h"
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
    Inject<IScreenModel> screenModel{this};

    // A hint already shown stays as it is: opening it again would close the tutorial's
    // pointer that shows by then.
    void Execute() override {
        if (CaptureEnemyFlagHintApplies(*playerModel, *runtimeLevelDataModel) &&
            runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead() &&
            !screenModel->HasScreenOpened(std::string(GameScreens::CaptureEnemyFlagHint))) {
            ScreenSignalsExt::Open(*screenSignals, GameScreens::CaptureEnemyFlagHint);
        }
    }
};

}  // namespace sv
