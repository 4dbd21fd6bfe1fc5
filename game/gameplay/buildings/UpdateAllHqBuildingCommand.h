#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// At level start: replays the level-updated chain for every headquarters building, blocked
// meanwhile, so rank, visibility, slots and the building reactions follow the state as
// built or restored.
class UpdateAllHqBuildingCommand : public MVCCommand<> {
public:
    Inject<IGameModel> gameModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
