#pragma once

#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GameSignals.h"

namespace sv {

// Asks for the current level's own scene to be unloaded and waits until it is gone; a scene
// that is not loaded answers within the request.
class UnloadLevelSceneCommand : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<GameSignals> gameSignals{this};

    void Execute() override;
    void Cancel() override;

private:
    void OnSceneUnloaded(const std::string& name);

    LevelSetupVo levelSetup_;
};

}  // namespace sv
