#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

// The boss grows with the player: 937 health at the first rank, 750 × 1.25 more per rank.
class BossHealthOverrideCommand : public MVCCommand<> {
public:
    static constexpr double kHealthPerRank = 1.25 * 750.0;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
