/*
 * Describes one unit on top of the base entity record: its kind, visuals, weapon, stats and a set
 * of role flags. Visit passes the base fields first and then its own, handing the nested stats
 * record over as one value. The threat test is computed from the flags at each call and is not
 * visited.
 */
#pragma once

#include <string>

#include "game/data/enums/UnitType.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/vo/BaseGameEntityVo.h"
#include "game/data/vo/UnitStatsVo.h"

namespace sv {

class UnitVo : public BaseGameEntityVo {
public:
    UnitType unitType = UnitType::BASE;
    // Icon under "Textures/Army/".
    std::string IconPath;
    std::string VisualName;
    UnitStatsVo unitStatsVo;
    WeaponType weaponType = WeaponType::NONE;
    std::int32_t boostedDamage = 0;
    // Dead but recoverable by the medic tent; kept when a save is restored.
    bool markedAsInjured = false;
    bool isCombatUnit = false;
    bool canBeTargeted = false;
    bool shouldBeConsideredInCluster = false;
    bool canEngageNonThreatUnits = false;
    bool isLeaderEffect = false;

    // One true flag is enough: a unit that cannot be targeted still counts when it is a combat
    // unit or the player's own soldier. Health and markedAsInjured play no part, so dying alone
    // does not change the answer.
    bool isConsideredThreat() const {
        return canBeTargeted || isCombatUnit || unitStatsVo.isControlledByPlayer ||
               canEngageNonThreatUnits;
    }

    template <class V>
    void Visit(V& v) {
        BaseGameEntityVo::Visit(v);
        v("unitType", unitType);
        v("IconPath", IconPath);
        v("VisualName", VisualName);
        v("unitStatsVo", unitStatsVo);
        v("weaponType", weaponType);
        v("boostedDamage", boostedDamage);
        v("markedAsInjured", markedAsInjured);
        v("isCombatUnit", isCombatUnit);
        v("canBeTargeted", canBeTargeted);
        v("shouldBeConsideredInCluster", shouldBeConsideredInCluster);
        v("canEngageNonThreatUnits", canEngageNonThreatUnits);
        v("isLeaderEffect", isLeaderEffect);
    }
};

SV_RECORD_KIND(UnitVo, BaseGameEntityVo);

}  // namespace sv
