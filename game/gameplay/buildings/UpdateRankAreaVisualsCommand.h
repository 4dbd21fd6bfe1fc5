#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRankDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// The rank area shows the insignia and title of its level, the player's rank.
class UpdateRankAreaVisualsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRankDataModel> rankDataModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;
};

}  // namespace sv
