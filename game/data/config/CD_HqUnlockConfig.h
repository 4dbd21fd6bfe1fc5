#pragma once

#include <string>
#include <vector>

#include "game/data/enums/BuildingType.h"
#include "platform/engine/Object.h"

namespace sv {

// When one headquarters building shows and may be upgraded.
struct UnlockConfig {
    std::string referencedBuildingPlacementName;
    BuildingType buildingType = BuildingType::NONE;
    // Placement names of buildings that must be above level 0 first.
    std::vector<std::string> requiredBuildings;
    std::int32_t visibleAtPlayerRank = 0;
    // Per building level: the player rank it needs.
    std::vector<std::int32_t> buildingLevelsUnlockRank;
    // Per building level: the player level index before its upgrade slot shows.
    std::vector<std::int32_t> buildingLevelsEnabledLevel;

    template <class V>
    void Visit(V& v) {
        v("referencedBuildingPlacementName", referencedBuildingPlacementName);
        v("buildingType", buildingType);
        v("requiredBuildings", requiredBuildings);
        v("visibleAtPlayerRank", visibleAtPlayerRank);
        v("buildingLevelsUnlockRank", buildingLevelsUnlockRank);
        v("buildingLevelsEnabledLevel", buildingLevelsEnabledLevel);
    }
};

class CD_HqUnlockConfig : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_HqUnlockConfig";

    std::vector<UnlockConfig> unlockConfig;

    template <class V>
    void Visit(V& v) {
        v("unlockConfig", unlockConfig);
    }
};

}  // namespace sv
