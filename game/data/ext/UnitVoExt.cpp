/*
 * Copies an enemy placement onto a unit record.
 */
#include "game/data/ext/UnitVoExt.h"

namespace sv {

void UnitVoExt::ApplyPlacementData(UnitVo& unit, const EnemyPlacement& placement) {
    unit.cachedPosition = placement.localPosition;
    unit.cachedRotation = placement.localRotation;
    unit.cachedScale = placement.localScale;
    // NONE and 0 mean keep the unit's own value, so a placement cannot set no weapon or level 0.
    if (placement.overrideUnitWeapon != WeaponType::NONE) {
        unit.weaponType = placement.overrideUnitWeapon;
    }
    if (placement.overrideUnitLevel != 0) {
        unit.unitStatsVo.unitLevel = placement.overrideUnitLevel;
    }
}

}  // namespace sv
