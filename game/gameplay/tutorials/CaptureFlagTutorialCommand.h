#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/TutorialSignals.h"

namespace sv {

// A rank-up that gives the player the rank the cleared level asks for: show him the flag.
class CaptureFlagTutorialCommand : public MVCCommand<> {
public:
    Inject<TutorialSignals> tutorialSignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
