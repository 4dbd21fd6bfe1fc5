#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// Shows the upgrade slots of every building whose slots the level index offers and hides
// the others; a storage box shows or hides whole. A building without view is logged and
// skipped, so the buildings after it still get their slots.
class UpdateBuildingUpgradeSlotVisibilityCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IHqUnlockConfigModel> unlockConfig{this};
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
