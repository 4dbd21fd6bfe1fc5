#pragma once

#include <vector>

#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/SpawnerUnitDataGroup.h"

namespace sv {

class SpawnerBuildingVo : public HqBuildingVo {
public:
    // One group per building level; a restored save takes it from the current template.
    std::vector<SpawnerUnitDataGroup> entitiesToSpawn;
    // Run time only.
    float lastSpawnTime = 0.0f;

    // The unit choice of a level; both the level and the selection (which comes from the save
    // and from a window) are clamped to their tables. Null when a table is empty.
    const SpawnerUnitData* GetSpawnerData(std::int32_t level, std::int32_t selection) const;
    // Its spawn interval; 0 when there is no choice.
    float GetSpawnIntervalLevel(std::int32_t level, std::int32_t selection) const;

    template <class V>
    void Visit(V& v) {
        HqBuildingVo::Visit(v);
        v("entitiesToSpawn", entitiesToSpawn);
        v("lastSpawnTime", lastSpawnTime, runtimeOnly);
    }
};

SV_HQ_BUILDING_KIND(SpawnerBuildingVo);

}  // namespace sv
