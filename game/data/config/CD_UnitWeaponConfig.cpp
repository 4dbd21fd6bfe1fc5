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
            Weapons.try_emplace(weapon->weaponType, weapon);
        }
    }
}

void CD_UnitWeaponConfig::Validate(FileProblems& problems) const {
    std::vector<WeaponType> types;
    for (const auto& weapon : WeaponList) {
        types.push_back(weapon ? weapon->weaponType : WeaponType::NONE);
    }
    ReportDuplicateKeys(
        types, "WeaponList", "weaponType", [](WeaponType type) { return type; }, problems);
}

}  // namespace sv
