#pragma once

#include "game/data/enums/WeaponType.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class IObjectPoolModel;

// A unit's weapon slot: the weapon of the unit's type comes from the pool under the type's
// name and sits at the hand until the unit goes back. A forced weapon is fixed and never pooled.
class WeaponList : public Behaviour {
public:
    static constexpr const char* kGrabSourceName = "WeaponPos";

    Ref<BaseWeapon> forcedWeapon;
    WeaponType defaultWeapon = WeaponType::NONE;
    // The hand; looked up as the parent's direct child "WeaponPos" when not authored.
    Ref<Transform> weaponGrabSource;

    BaseWeapon* currentSelectedWeapon() const { return currentSelectedWeapon_.get(); }
    void SetCurrentSelectedWeapon(BaseWeapon* weapon) {
        currentSelectedWeapon_ = Ref<BaseWeapon>(weapon);
    }
    WeaponType lastSelectedWeapon() const { return _lastSelectedWeapon; }

    void EnableWeapon(WeaponType type);
    // The unit went back to its pool: so does its weapon (a forced one stays).
    void ReturnFromPool();
    void HideCurrentWeapon();
    void ShowCurrentWeapon();
    void SetWeaponManually() { EnableWeapon(defaultWeapon); }
    // Authoring aid: the first "WeaponPos" anywhere below the parent.
    void AutoFindWeaponGrabSource();

private:
    void ReturnCurrentWeapon();
    Transform* FindGrabSource();

    Ref<BaseWeapon> currentSelectedWeapon_;
    WeaponType _lastSelectedWeapon = WeaponType::NONE;
    IObjectPoolModel* poolModel_ = nullptr;
};

}  // namespace sv
