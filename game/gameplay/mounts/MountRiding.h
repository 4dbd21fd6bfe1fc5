#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// Where the mount commands find the rider and the mount building.
struct MountRiding {
    // The player's soldier behaviour; null without a player unit or its object.
    static PlayerSoldier* SoldierOf(IRuntimeUnitModel& units);
    // The mount ridden, of the given kind; null when he rides nothing or another kind.
    static bool Rides(const PlayerSoldier& soldier, MountType type);
    // The first mount building, when it is of the kind.
    static std::shared_ptr<MountBuildingVo> FirstMountBuilding(const IRuntimeHqModel& hqModel);
    // The building as the mount building; null for any other.
    static std::shared_ptr<MountBuildingVo> AsMountBuilding(
        const std::shared_ptr<HqBuildingVo>& building);
};

// Base of the commands that put a fresh mount under the player: a deep copy of the mount's
// template joins the unit model (which spawns its object) and takes the soldier on.
class PlaceMountCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<EntityIdSource> entityIds{this};
    Inject<MountSignals> mountSignals{this};

protected:
    // A copy of the template with a new id and the name; null when the template is missing
    // or not a unit.
    std::shared_ptr<UnitVo> CopyOf(PoolKey key, const std::string& name);
    // Adds the copy at the soldier's place; its spawned mount, or null when it has none.
    BaseMount* Add(const PlayerSoldier& soldier, const std::shared_ptr<UnitVo>& mountUnit);
    // The mount on the soldier's pose and him on it.
    static void Seat(PlayerSoldier& soldier, BaseMount& mount);
};

}  // namespace sv
