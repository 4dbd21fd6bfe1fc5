/*
 * Looks up a spawner's unit choice in two steps, the level's group first and then the selection
 * inside it, and derives the spawn interval from that same lookup.
 */
#include "game/data/vo/SpawnerBuildingVo.h"

namespace sv {

const SpawnerUnitData* SpawnerBuildingVo::GetSpawnerData(std::int32_t level,
                                                         std::int32_t selection) const {
    if (entitiesToSpawn.empty()) {
        return nullptr;
    }
    const auto& units = entitiesToSpawn[ClampedIndex(level, entitiesToSpawn.size())].units;
    if (units.empty()) {
        return nullptr;
    }
    // Points into entitiesToSpawn, so changing that table can invalidate the result.
    return &units[ClampedIndex(selection, units.size())];
}

float SpawnerBuildingVo::GetSpawnIntervalLevel(std::int32_t level, std::int32_t selection) const {
    const SpawnerUnitData* data = GetSpawnerData(level, selection);
    return data ? data->spawnInterval : 0.0f;
}

}  // namespace sv
