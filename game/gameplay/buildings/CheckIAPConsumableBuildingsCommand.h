#pragma once

#include "game/gameplay/buildings/StrikeBuildingCommand.h"

namespace sv {

// The level's start on one of the first two levels: free nukes the player owns give the
// silo its first level, free planes the airport, and their tutorials are asked for.
class CheckIAPConsumableBuildingsCommand : public StrikeBuildingCommand {
public:
    void Execute() override;

private:
    // False when the level is past the granting ones: then nothing else is checked either.
    bool CheckNukes();
    void CheckPlanes();
};

}  // namespace sv
