#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// The statue shows from the third level on, and its upgrade slot only once no other
// building that offers upgrades can still rise.
class UpdateStatueBuildingAvailabilityCommand : public MVCCommand<> {
public:
    static constexpr std::int32_t kVisibleAboveLevelIndex = 1;

    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;

    // Whether the building still has an upgrade to offer that should come before the statue.
    static bool OffersUpgradeBeforeStatue(const HqBuildingVo& building);
};

}  // namespace sv
