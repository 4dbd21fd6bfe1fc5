#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/vo/UnitVo.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// A killed enemy minigun leaves an unmanned turret where it fell, facing +z.
class SpawnMinigunMountCommand : public MVCCommand<> {
public:
    Inject<UnitVo> deadMinigun{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<EntityIdSource> entityIds{this};

    void Execute() override;
};

}  // namespace sv
