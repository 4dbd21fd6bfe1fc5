/*
 * Moves one weapon at a time between the object pool and a unit's hand. EnableWeapon takes it from
 * the pool, parents it to the grab source and records weapon and type together;
 * ReturnCurrentWeapon clears both. ReturnFromPool also drops the pool pointer, so the next
 * EnableWeapon fetches it again.
 */
#include "game/entities/weapons/WeaponList.h"

#include <fmt/format.h>

#include "game/data/locator/GameContextLocator.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

// Depth first: a child is tested before its own subtree, and that subtree is searched before the
// next sibling. The root's own name is not tested.
Transform* FindDescendant(Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (child->name() == name) {
            return child;
        }
        if (Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void WeaponList::EnableWeapon(WeaponType type) {
    if (poolModel_ == nullptr) {
        poolModel_ = GameContextLocator::GetPoolModel();
    }
    if (forcedWeapon) {
        currentSelectedWeapon_ = forcedWeapon;
        return;
    }
    // Asking again for the held type keeps the weapon. An empty slot holds NONE, so a request for
    // NONE also ends here.
    if (type == _lastSelectedWeapon) {
        return;
    }
    // The old weapon goes back before the new key is checked, so an unknown key leaves the unit
    // unarmed.
    ReturnCurrentWeapon();
    const std::string key = Enum<WeaponType>::ToString(type);
    if (poolModel_ == nullptr || !poolModel_->Has(key)) {
        Debug::LogError("Pool helper doesn't have weapon key : " + key);
        return;
    }
    GameObject* object = poolModel_->Get(key);
    BaseWeapon* weapon = object != nullptr ? object->GetComponent<BaseWeapon>() : nullptr;
    if (weapon == nullptr) {
        if (object != nullptr) {
            poolModel_->Return(object);
        }
        return;
    }
    Transform* hand = FindGrabSource();
    if (hand == nullptr) {
        Transform* parent = transform()->parent();
        Debug::LogError(fmt::format("Unable to find weapon grab source for : {0}/{1}", key,
                                    parent != nullptr ? parent->name() : std::string()));
        // A weapon no unit holds would be lost to its pool.
        poolModel_->Return(object);
        return;
    }
    currentSelectedWeapon_ = Ref<BaseWeapon>(weapon);
    Transform* held = weapon->transform();
    held->SetParent(hand, false);
    held->SetLocalPosition(Vector3::zero());
    held->SetLocalRotation(Quaternion::identity());
    // Written only on success. The failing exits leave NONE behind, so the same type can be
    // requested again.
    _lastSelectedWeapon = type;
}

void WeaponList::ReturnFromPool() {
    if (forcedWeapon) {
        return;
    }
    // Must come before the pool pointer is cleared: without a pool, ReturnCurrentWeapon forgets
    // the weapon but can't hand it back.
    ReturnCurrentWeapon();
    poolModel_ = nullptr;
}

void WeaponList::ReturnCurrentWeapon() {
    if (BaseWeapon* weapon = currentSelectedWeapon_.get();
        weapon != nullptr && poolModel_ != nullptr) {
        poolModel_->Return(weapon->gameObject());
    }
    // Forgotten with its type, so asking for that type again takes a new one.
    currentSelectedWeapon_ = {};
    _lastSelectedWeapon = WeaponType::NONE;
}

Transform* WeaponList::FindGrabSource() {
    // A hit is kept for later calls; a miss is not, so the next call searches again.
    if (!weaponGrabSource) {
        if (Transform* parent = transform()->parent()) {
            for (int i = 0; i < parent->childCount(); ++i) {
                if (parent->GetChild(i)->name() == kGrabSourceName) {
                    weaponGrabSource = Ref<Transform>(parent->GetChild(i));
                    break;
                }
            }
        }
    }
    return weaponGrabSource.get();
}

void WeaponList::HideCurrentWeapon() {
    if (BaseWeapon* weapon = currentSelectedWeapon()) {
        weapon->gameObject()->SetActive(false);
    }
}

void WeaponList::ShowCurrentWeapon() {
    if (BaseWeapon* weapon = currentSelectedWeapon()) {
        weapon->gameObject()->SetActive(true);
    }
}

void WeaponList::AutoFindWeaponGrabSource() {
    if (Transform* parent = transform()->parent()) {
        weaponGrabSource = Ref<Transform>(FindDescendant(*parent, kGrabSourceName));
    }
}

}  // namespace sv
