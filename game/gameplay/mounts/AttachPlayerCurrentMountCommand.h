#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

// The building mount of the player's type (horse, motorcycle, jeep or single motorcycle) at
// its template's health, under him; any other type is logged and nothing is added.
class AttachPlayerCurrentMountCommand : public PlaceMountCommand {
public:
    Inject<IPlayerModel> playerModel{this};

    void Execute() override;

    // The template of a building mount; false for the other types.
    static bool TemplateOf(MountType type, PoolKey& key, const char*& name);
};

}  // namespace sv
