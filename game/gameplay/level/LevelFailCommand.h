#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// A lost boss level is given up: the boss waits for its next offer and the device goes back
// to the campaign. A campaign level is never lost this way.
class LevelFailCommand : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<GameSignals> gameSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IBossRewardedModel> bossRewardedModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;
};

}  // namespace sv
