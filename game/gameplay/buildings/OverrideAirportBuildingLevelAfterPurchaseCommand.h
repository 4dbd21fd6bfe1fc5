#pragma once

#include "game/gameplay/buildings/StrikeBuildingCommand.h"

namespace sv {

// Free planes bought on one of the first two levels give an unbuilt airport its first level.
class OverrideAirportBuildingLevelAfterPurchaseCommand : public StrikeBuildingCommand {
public:
    void Execute() override;
};

}  // namespace sv
