#pragma once

#include "game/gameplay/buildings/BuildingPanCommand.h"

namespace sv {

// A building unlocked by a rank-up: the pan waits for the rank-up screen first.
class PanToNewUnlockedBuilding : public BuildingPanCommand {
public:
    static constexpr float kWaitForRankUpSeconds = 2.5f;

    PanToNewUnlockedBuilding() : BuildingPanCommand(kWaitForRankUpSeconds) {}
};

}  // namespace sv
