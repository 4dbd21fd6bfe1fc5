#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// Fills the dispenser with the level's starting tags plus the purchased extras, which are
// spent by it. A level without starting money, or a base without dispenser, keeps both.
class ApplyStartingMoneyToDispenserCommand : public MVCCommand<> {
public:
    static constexpr std::int32_t kExtraTagAmount = 100;

    Inject<IRuntimeHqModel> hqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IIAPModel> iapModel{this};

    void Execute() override;
};

}  // namespace sv
