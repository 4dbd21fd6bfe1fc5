/*
 * Looks for a manned minigun once, at registration, then works out its remaining rounds each frame
 * and rewrites the text only when they change.
 */
#include "game/ui/hud/MinigunAmmoScreensView.h"

#include <string>

#include "game/entities/mounts/MinigunMount.h"

namespace sv {

void MinigunAmmoScreensView::SetAmmoCount(std::int32_t count) {
    if (ammoCountText) {
        ammoCountText->SetText(std::to_string(count));
    }
}

void MinigunAmmoScreensMediator::OnRegister() { minigunMount_ = FindMannedTurret(); }

void MinigunAmmoScreensMediator::LateUpdate() {
    if (!minigunMount_) {
        return;
    }
    // The mount counts shots upward: with a maximum of 200 and 45 shot, 155 are left.
    const std::int32_t ammo = minigunMount_->maxAmmoCount - minigunMount_->shotAmmoCount;
    if (ammo != prevAmmoCount_) {
        prevAmmoCount_ = ammo;
        view->SetAmmoCount(ammo);
    }
}

MinigunMount* MinigunAmmoScreensMediator::FindMannedTurret() const {
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (!unit || unit->unitType != UnitType::MOUNT || !unit->gameObjectRef) {
            continue;
        }
        auto* turret = unit->gameObjectRef->GetComponent<MinigunMount>();
        // An unmanned minigun is passed over; the first one with a driver wins.
        if (turret != nullptr && turret->mountType == MountType::MINI_GUN && turret->hasDriver()) {
            return turret;
        }
    }
    return nullptr;
}

}  // namespace sv
