#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/gameplay/tutorials/CaptureEnemyFlagHintRule.h"

namespace sv {

// A section is won: the hint goes (tested before the section index moves on).
class HideCaptureEnemyFlagHintCommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};

    void Execute() override {
        if (CaptureEnemyFlagHintApplies(*playerModel, *runtimeLevelDataModel)) {
            ScreenSignalsExt::Clear(*screenSignals, GameScreens::CaptureEnemyFlagHint);
        }
    }
};

}  // namespace sv
