#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"

namespace sv {

// The tags left on the ground at a section change are not lost: each is paid into the
// dispenser, one at a time, as a tag the player carried in would be.
class TransferGroundedTagsToDispenserCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};

    void Execute() override;
};

}  // namespace sv
