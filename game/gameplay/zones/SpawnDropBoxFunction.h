#pragma once

#include <memory>

#include "framework/function/MVCFunction.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// A new supply crate at a point, its wallet holding `count` grey tags; none without the
// crate's template.
class SpawnDropBoxFunction : public MVCFunction<std::shared_ptr<BuildingVo>, Vector3, std::int32_t> {
public:
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};
    Inject<EntityIdSource> entityIds{this};

    std::shared_ptr<BuildingVo> Execute(Vector3 position, std::int32_t count) override;
};

}  // namespace sv
