#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/enums/BuildingType.h"
#include "game/data/models/ISaveLoad.h"
#include "game/data/vo/BuildingPlacement.h"
#include "game/data/vo/HqBuildingVo.h"
#include "platform/collections/InsertionOrderedMap.h"
#include "platform/engine/math/Math.h"

namespace sv {

using HqBuildingList = std::vector<std::shared_ptr<HqBuildingVo>>;
// Each headquarters building's offset from the headquarters origin, by building name.
using HqBuildingOffsets = InsertionOrderedMap<std::string, Vector3>;

// The player's base: it carries over from level to level.
class IRuntimeHqModel : public ISaveLoad {
public:
    virtual void AddBuilding(const std::shared_ptr<HqBuildingVo>& building) = 0;
    virtual void RemoveBuilding(const std::shared_ptr<HqBuildingVo>& building) = 0;
    virtual HqBuildingList& AllHqBuildings() = 0;
    // The layout's placements; empty when the layout could not be loaded.
    virtual const std::vector<BuildingPlacement>& GetConfig() const = 0;
    virtual HqBuildingOffsets defaultHqBuildingsOffsetFromOrigin() const = 0;
    virtual std::shared_ptr<HqBuildingVo> GetBuildingById(std::string_view id) const = 0;
    virtual std::shared_ptr<HqBuildingVo> GetBuildingByType(BuildingType type) const = 0;
    virtual void ResetDefaultHqBuildingOffsetFromOrigin() = 0;
};

}  // namespace sv
