#pragma once

#include "game/gameplay/buildings/BuildingPanCommand.h"

namespace sv {

// A building given its first level without a rank-up: the pan starts at once.
class PanToNewUnlockedBuildingNoRankUpCommand : public BuildingPanCommand {
public:
    PanToNewUnlockedBuildingNoRankUpCommand() : BuildingPanCommand(0.0f) {}
};

}  // namespace sv
