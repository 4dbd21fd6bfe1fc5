#pragma once

#include <vector>

#include "game/data/vo/DropPlacement.h"

namespace sv {

// The level's saved progress. A new record has empty tables, never missing ones.
struct RuntimeLevelDataVo {
    std::vector<DropPlacement> dropPlacements;
    std::int32_t killedEnemyUnitCount = 0;
    std::int32_t enemyUnitCount = 0;
    std::int32_t combatCount = 0;
    std::int32_t currentSectionIndex = 0;
    bool hasUnlockedMechForThisLevel = false;
    bool hasUnlockedMechDestroyedForThisLevel = false;
    // Its length is the section count.
    std::vector<std::int32_t> enemyCountPerSection;

    bool allEnemyUnitsAreDead() const { return killedEnemyUnitCount >= enemyUnitCount; }
    std::int32_t sectionCount() const {
        return static_cast<std::int32_t>(enemyCountPerSection.size());
    }
    bool isThisLastSection() const { return currentSectionIndex + 1 == sectionCount(); }
    // Killed over all enemies; 0 for a level without enemies.
    float GetLevelProgress() const {
        if (enemyUnitCount <= 0) {
            return 0.0f;
        }
        return static_cast<float>(killedEnemyUnitCount) / static_cast<float>(enemyUnitCount);
    }

    template <class V>
    void Visit(V& v) {
        v("dropPlacements", dropPlacements);
        v("killedEnemyUnitCount", killedEnemyUnitCount);
        v("enemyUnitCount", enemyUnitCount);
        v("combatCount", combatCount);
        v("currentSectionIndex", currentSectionIndex);
        v("hasUnlockedMechForThisLevel", hasUnlockedMechForThisLevel);
        v("hasUnlockedMechDestroyedForThisLevel", hasUnlockedMechDestroyedForThisLevel);
        v("enemyCountPerSection", enemyCountPerSection);
    }
};

}  // namespace sv
