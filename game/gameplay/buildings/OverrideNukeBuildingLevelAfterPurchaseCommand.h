#pragma once

#include "game/gameplay/buildings/StrikeBuildingCommand.h"

namespace sv {

// Free nukes bought on one of the first two levels give an unbuilt silo its first level.
class OverrideNukeBuildingLevelAfterPurchaseCommand : public StrikeBuildingCommand {
public:
    void Execute() override;
};

}  // namespace sv
