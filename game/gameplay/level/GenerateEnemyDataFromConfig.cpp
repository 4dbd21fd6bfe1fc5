/*
 * Fills the run data's enemy counts from the level layout and adds a unit for each placement in
 * the current section. Placements of other sections are counted per section but get no unit here.
 * Each unit is a clone of its pool key's template with the placement applied.
 */
#include "game/gameplay/level/GenerateEnemyDataFromConfig.h"

#include <stdexcept>

#include "game/data/ext/EntityVoExt.h"
#include "game/data/ext/UnitVoExt.h"

namespace sv {

void GenerateEnemyDataFromConfig::Execute(std::shared_ptr<LevelVo> level) {
    const LevelSetupVo& layout = levelConfig->GetLevelSetup(level->levelSetupName);
    RuntimeLevelDataVo& data = *levelDataModel->runtimeLevelDataVo();
    data.enemyCountPerSection = CountPerSection(layout);
    // Both counters restart, since the loop below counts this section from zero.
    data.killedEnemyUnitCount = 0;
    data.enemyUnitCount = 0;
    for (const EnemyPlacement& placement : layout.enemyPlacements) {
        if (placement.sectionIndex != data.currentSectionIndex) {
            continue;
        }
        const auto enemy = Place(placement);
        unitModel->AddUnit(enemy);
        // Units that don't fight are added too but stay out of the count, so it can be lower than
        // the section's entry in enemyCountPerSection.
        if (enemy->isCombatUnit) {
            ++data.enemyUnitCount;
        }
    }
}

// With three sections and placements in 0, 0, 2 and 5 the result is 2, 0, 1: index 5 is out of
// range and skipped.
std::vector<std::int32_t> GenerateEnemyDataFromConfig::CountPerSection(const LevelSetupVo& layout) {
    std::vector<std::int32_t> counts(layout.sectionStartPositions.size(), 0);
    for (const EnemyPlacement& placement : layout.enemyPlacements) {
        if (placement.sectionIndex >= 0 &&
            static_cast<std::size_t>(placement.sectionIndex) < counts.size()) {
            ++counts[static_cast<std::size_t>(placement.sectionIndex)];
        }
    }
    return counts;
}

// Throws when the pool key has no entry or one that is not a UnitVo, which InitializeLevelCommand
// answers with a recovery.
std::shared_ptr<UnitVo> GenerateEnemyDataFromConfig::Place(const EnemyPlacement& placement) {
    const auto templateVo =
        std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(placement.enemyPoolKey));
    if (!templateVo) {
        throw std::runtime_error("No unit template for enemy " +
                                 Enum<PoolKey>::ToString(placement.enemyPoolKey));
    }
    auto enemy = EntityVoExt::CloneNewInstance(templateVo, *entityIds);
    UnitVoExt::ApplyPlacementData(*enemy, placement);
    return enemy;
}

}  // namespace sv
