/*
 * Answers whether a cluster has a combat unit or a living member by scanning the shared soldier
 * list up to the first match.
 */
#include "game/data/vo/UnitClusterVo.h"

#include <algorithm>

namespace sv {

bool UnitClusterVo::doesHaveAnyCombatUnits() const {
    // isValid has to come first because soliders may be null.
    return isValid() &&
           std::any_of(soliders->begin(), soliders->end(),
                       [](const ClusterSoldier& s) { return s.unitVo && s.unitVo->isCombatUnit; });
}

bool UnitClusterVo::doesHaveAnyAliveSoldiers() const {
    return isValid() &&
           std::any_of(soliders->begin(), soliders->end(), [](const ClusterSoldier& s) {
               return s.unitVo && s.unitVo->unitStatsVo.currentHealth() > 0;
           });
}

}  // namespace sv
