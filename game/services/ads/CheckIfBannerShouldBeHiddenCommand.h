#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"

namespace sv {

// No banner for a player who bought no-ads, nor while the game is offline.
class CheckIfBannerShouldBeHiddenCommand : public MVCCommand<> {
public:
    Inject<IIAPModel> iapModel{this};

    void Execute() override;
};

}  // namespace sv
