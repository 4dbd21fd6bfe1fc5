#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// Fixes which level is played: the boss level waiting to be loaded, or the campaign's.
class SetCurrentLevelToLoadLevelCommand : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;
};

}  // namespace sv
