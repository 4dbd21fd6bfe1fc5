#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// Re-aligns the rank area with the rank the level reached needs (the first level with rank
// 0); the level-updated chain then syncs the player's rank with it.
class ValidatePlayerLevelCommand : public MVCCommand<> {
public:
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;

private:
    void AlignWithPreviousLevel(const std::shared_ptr<HqBuildingVo>& rankArea);
    void ResetToFirstRank(const std::shared_ptr<HqBuildingVo>& rankArea);
};

}  // namespace sv
