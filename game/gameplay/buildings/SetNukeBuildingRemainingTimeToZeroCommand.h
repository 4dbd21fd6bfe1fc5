#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// A free nuke in hand makes the silo ready at once.
class SetNukeBuildingRemainingTimeToZeroCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IIAPModel> iapModel{this};

    void Execute() override;
};

}  // namespace sv
