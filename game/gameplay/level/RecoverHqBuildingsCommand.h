#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// Puts the base back to where the campaign stands: the rank the levels before this one asked
// for, an empty rank wallet, and the buildings marked for it rebuilt.
class RecoverHqBuildingsCommand : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};

    void Execute() override;

private:
    std::int32_t RankReachedBefore(std::int32_t levelIndex);
};

}  // namespace sv
