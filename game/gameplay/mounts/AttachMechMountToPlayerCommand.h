#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

// The mech under the player, with the health he left it with (full when it was left dead or
// never ridden), then lets him fight from it.
class AttachMechMountToPlayerCommand : public PlaceMountCommand {
public:
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;
};

}  // namespace sv
