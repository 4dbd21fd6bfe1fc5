#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// A failed try of the level: one more attempt counted on the device, then the publisher's
// mission failed with that count (no signal runs it).
class TarnLevelFailLog : public MVCCommand<> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;
};

}  // namespace sv
