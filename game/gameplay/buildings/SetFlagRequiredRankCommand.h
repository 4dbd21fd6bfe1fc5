#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRankDataModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

class FlagPole;

// The enemy flag of the last section carries the insignia of the rank the level needs, shown
// to a player who stands at it without that rank; earlier flags show none.
class SetFlagRequiredRankCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRankDataModel> rankDataModel{this};

    void Execute() override;

private:
    FlagPole* FindEnemyFlag() const;
    void ShowRequiredRank(FlagPole& flag, std::int32_t required) const;
};

}  // namespace sv
