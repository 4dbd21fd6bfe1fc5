#pragma once

#include <memory>

#include "framework/function/MVCFunction.h"
#include "game/data/models/IRuntimeBuildingModel.h"

namespace sv {

// Takes a supply crate off the battlefield; always answers true.
class RemoveDropBoxFunction : public MVCFunction<bool, std::shared_ptr<BuildingVo>> {
public:
    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};

    bool Execute(std::shared_ptr<BuildingVo> building) override {
        runtimeBuildingModel->RemoveBuilding(building);
        return true;
    }
};

}  // namespace sv
