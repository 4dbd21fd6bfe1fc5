/*
 * Times DeepCopy on a unit and on a building with nested lists. Each source object is filled once
 * before the loop, so an iteration pays only for making the copy and letting it go.
 */
#include <benchmark/benchmark.h>

#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "platform/store/Serializer.h"

namespace sv {
namespace {

// Every unit of a level is a deep copy of its template; a wave spawns hundreds.
void DeepCopyUnitTemplate(benchmark::State& state) {
    auto unit = std::make_shared<UnitVo>();
    unit->name = "Solider_Rifle_F";
    unit->unitStatsVo.healthLevels = {100, 150, 200, 250, 300, 350, 400};
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeepCopy(unit));
    }
}
BENCHMARK(DeepCopyUnitTemplate);

void DeepCopyHeadquartersBuilding(benchmark::State& state) {
    // Held through a pointer to the base type, so DeepCopy is called with HqBuildingVo while the
    // object behind it is a SpawnerBuildingVo. The static_cast below relies on that concrete type.
    std::shared_ptr<HqBuildingVo> building = std::make_shared<SpawnerBuildingVo>();
    auto& spawner = static_cast<SpawnerBuildingVo&>(*building);
    spawner.entitiesToSpawn.resize(10);
    for (auto& group : spawner.entitiesToSpawn) {
        group.units.resize(3);
    }
    spawner.buildingStatsVo.levelPrices.assign(10, {{CurrencyType::DOG_TAG_GREY, 10}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeepCopy(building));
    }
}
BENCHMARK(DeepCopyHeadquartersBuilding);

}  // namespace
}  // namespace sv
