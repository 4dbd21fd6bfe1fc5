#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "platform/engine/math/Math.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// Stands the player's soldier in front of the rank area; a dead player on a boss level stays
// where he fell.
class SetPlayerPositionOnHqCommand : public MVCCommand<> {
public:
    static constexpr Vector3 kOffsetFromRankArea{0.0f, 0.1f, -6.0f};

    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;
};

}  // namespace sv
