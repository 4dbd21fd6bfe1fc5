#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/models/ISaveLoad.h"
#include "game/data/vo/BuildingVo.h"

namespace sv {

using BuildingList = std::vector<std::shared_ptr<BuildingVo>>;

// The level's own buildings (crates, drop boxes, gates), each kept as its own kind.
class IRuntimeBuildingModel : public ISaveLoad {
public:
    virtual void AddBuilding(const std::shared_ptr<BuildingVo>& building) = 0;
    virtual void RemoveBuilding(const std::shared_ptr<BuildingVo>& building) = 0;
    virtual BuildingList& AllBuildings() = 0;
    virtual std::shared_ptr<BuildingVo> GetBuildingById(std::string_view id) const = 0;
};

}  // namespace sv
