#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/data/config/ConfigProblems.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/vo/WeaponVo.h"
#include "platform/engine/Object.h"

namespace sv {

// Weapon statistics by weapon type. Every weapon of a type shares the row, so a boost to it
// reaches them all.
class CD_UnitWeaponConfig : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_UnitWeaponConfig";

    // Built from the authored list after loading.
    std::unordered_map<WeaponType, std::shared_ptr<WeaponVo>> Weapons;

    const std::vector<std::shared_ptr<WeaponVo>>& weaponList() const { return WeaponList; }
    void SetWeaponList(std::vector<std::shared_ptr<WeaponVo>> list);

    // Nothing to prepare before saving; after loading, the dictionary holds each row under
    // its type. A row whose type an earlier row holds is left out (and reported by Validate);
    // the rows after it are still added.
    void BeforeSave() const {}
    void AfterLoad();

    template <class V>
    void Visit(V& v) {
        v("WeaponList", WeaponList);
    }
    void Validate(FileProblems& problems) const;

private:
    std::vector<std::shared_ptr<WeaponVo>> WeaponList;
};

}  // namespace sv
