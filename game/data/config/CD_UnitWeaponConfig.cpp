/*
 * Keeps a lookup by weapon type in step with the authored list, rebuilding it whenever the list is
 * replaced or loaded.
 */
#include "game/data/config/CD_UnitWeaponConfig.h"

#include "game/data/config/DuplicateKeys.h"

namespace sv {

void CD_UnitWeaponConfig::SetWeaponList(std::vector<std::shared_ptr<WeaponVo>> list) {
    WeaponList = std::move(list);
    AfterLoad();
}

void CD_UnitWeaponConfig::AfterLoad() {
    Weapons.clear();
    Weapons.reserve(WeaponList.size());
    for (const auto& weapon : WeaponList) {
        if (weapon) {
            // Does nothing when the type is already present, so the first row stays; list and map
            // share the same weapon object.
            Weapons.try_emplace(weapon->weaponType, weapon);
        }
    }
}

void CD_UnitWeaponConfig::Validate(FileProblems& problems) const {
    ReportDuplicateKeys(
        WeaponList, "WeaponList", "weaponType",
        [](const std::shared_ptr<WeaponVo>& weapon) {
            return weapon ? weapon->weaponType : WeaponType::NONE;
        },
        problems);
}

}  // namespace sv
