/*
 * Drives the floating health bars and the low-health overlay. The mediator seeds the view from the
 * player's unit, then passes on damage and mount changes. Both setters end in ShowFraction, which
 * makes the group opaque, restarts the fade delay, sets the low-health flag and animates the fill.
 * Update uses that state to pulse the overlay and fade the group, and LateUpdate moves the group
 * over the player while it is still visible.
 */
#include "game/ui/hud/PlayerHealthBarScreensView.h"

#include <algorithm>
#include <utility>

#include "game/entities/mounts/BaseMount.h"
#include "platform/engine/Time.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void PlayerHealthBarScreensView::OnPlayerHealthChange(std::int32_t current) {
    // A repeated value neither shows the bar again nor restarts its fade delay.
    if (current == prevHealth_) {
        return;
    }
    prevHealth_ = current;
    // The 0.01 keeps a full bar just short of 1 and never divides by 0.
    ShowFraction(fillImage.get(),
                 static_cast<float>(current) / (static_cast<float>(maxHealth_) + 0.01f));
}

void PlayerHealthBarScreensView::SetCurrentHealthMount(std::int32_t current) {
    if (current == prevMountHealth_) {
        return;
    }
    prevMountHealth_ = current;
    // A mount without health shows an empty bar.
    const float fraction = maxMountHealth_ > 0 ? static_cast<float>(current) /
                                                     static_cast<float>(maxMountHealth_)
                                               : 0.0f;
    ShowFraction(mountFillImage.get(), fraction);
}

void PlayerHealthBarScreensView::ShowFraction(Image* fill, float fraction) {
    lastChangeTime_ = Time::time();
    if (healthBarGroup) {
        healthBarGroup->SetAlpha(1.0f);
    }
    // 40 of 100 is low for the soldier, since 40 / 100.01 = 0.39996, but not for a mount, where it
    // is exactly 0.4.
    isLowHealth_ = fraction < kLowHealthShare;
    if (fill != nullptr) {
        // Two running tweens would pull the same fill toward different values.
        Tweens::Kill(fill);
        UITweens::FillAmount(fill, std::clamp(fraction, 0.0f, 1.0f), kFillSeconds);
    }
}

void PlayerHealthBarScreensView::SetMaxHealth(std::int32_t max) {
    // The maximum has to be stored first, because the next call divides by it.
    maxHealth_ = max;
    OnPlayerHealthChange(max);
}

void PlayerHealthBarScreensView::SetMaxHealthMount(std::int32_t max) {
    maxMountHealth_ = max;
    SetCurrentHealthMount(max);
}

void PlayerHealthBarScreensView::SetMountHealthEnabled(bool enabled) {
    if (mountHealthRoot) {
        mountHealthRoot->SetActive(enabled);
    }
    isMountEnabled_ = enabled;
}

void PlayerHealthBarScreensView::OnEnable() {
    const CameraBrain* brain = CameraBrain::active();
    worldToScreenCamera_ = brain != nullptr ? brain->OutputCamera() : Camera::main();
    // Each enable skips one placement again, not just the first enable.
    placedOnce_ = false;
}

void PlayerHealthBarScreensView::Update() {
    const float deltaTime = Time::deltaTime();
    if (deltaTime == 0.0f) {
        return;  // paused
    }
    PulseLowHealth(deltaTime);
    FadeOut(deltaTime);
}

void PlayerHealthBarScreensView::PulseLowHealth(float deltaTime) {
    if (!lowDamageIndicator) {
        return;
    }
    CanvasGroup& overlay = *lowDamageIndicator;
    // Recovery clears the overlay at once instead of letting the pulse run out.
    if (!isLowHealth_) {
        if (overlay.alpha() != 0.0f) {
            overlay.SetAlpha(0.0f);
        }
        return;
    }
    // The direction flips only at the ends, and an overshoot is pulled back to the end before the
    // next step. At 1.25 per second one sweep takes 0.8 s, so a full pulse lasts about 1.6 s.
    if (overlay.alpha() >= 1.0f) {
        overlay.SetAlpha(1.0f);
        nextAlphaDir_ = -1;
    } else if (overlay.alpha() <= 0.0f) {
        overlay.SetAlpha(0.0f);
        nextAlphaDir_ = 1;
    }
    overlay.SetAlpha(overlay.alpha() + deltaTime * static_cast<float>(nextAlphaDir_) * kPulseSpeed);
}

void PlayerHealthBarScreensView::FadeOut(float deltaTime) {
    if (healthBarGroup && Time::time() - lastChangeTime_ > kShowSeconds) {
        // Opacity drops by 1 per second, so the bar is gone about 3 s after the last change.
        healthBarGroup->SetAlpha(std::clamp(healthBarGroup->alpha() - deltaTime, 0.0f, 1.0f));
    }
}

void PlayerHealthBarScreensView::LateUpdate() {
    // The exchange returns the old value: false on the first call after an enable, which leaves
    // here, and true from then on.
    if (!std::exchange(placedOnce_, true)) {
        return;
    }
    FollowPlayer();
}

void PlayerHealthBarScreensView::FollowPlayer() {
    // A fully faded bar is not moved. ShowFraction makes it opaque again, and the next placement
    // brings it back over the player.
    if (!healthBarGroup || healthBarGroup->alpha() == 0.0f || !playerTransform ||
        !worldToScreenCamera_) {
        return;
    }
    const float height = isMountEnabled_ ? kHeightMounted : kHeightOnFoot;
    const Vector3 head = playerTransform->position() + Vector3(0.0f, height, 0.0f);
    const Vector3 onScreen = worldToScreenCamera_->WorldToScreenPoint(head);
    // The projected depth is dropped to keep the bar on the plane z = 0.
    healthBarGroup->transform()->SetPosition(Vector3(onScreen.x, onScreen.y, 0.0f));
}

void PlayerHealthBarScreensMediator::OnRegister() {
    registered_ = true;
    view->SetMountHealthEnabled(false);
    if (const auto player = runtimeUnitModel->GetPlayer()) {
        view->SetMaxHealth(player->unitStatsVo.maxHealth);
        view->playerTransform =
            player->gameObjectRef ? player->gameObjectRef->transform() : nullptr;
    }
    gameplaySignals->OnPlayerTakeDamage.AddListener(this,
                                                    &PlayerHealthBarScreensMediator::OnPlayerTakeDamage);
    mountSignals->OnAttachCurrentPlayerMount.AddListener(
        this, &PlayerHealthBarScreensMediator::OnMountAttached);
    mountSignals->OnDetachCurrentPlayerMount.AddListener(
        this, &PlayerHealthBarScreensMediator::OnMountDetached);
}

void PlayerHealthBarScreensMediator::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    gameplaySignals->OnPlayerTakeDamage.RemoveListener(
        this, &PlayerHealthBarScreensMediator::OnPlayerTakeDamage);
    mountSignals->OnAttachCurrentPlayerMount.RemoveListener(
        this, &PlayerHealthBarScreensMediator::OnMountAttached);
    mountSignals->OnDetachCurrentPlayerMount.RemoveListener(
        this, &PlayerHealthBarScreensMediator::OnMountDetached);
    // Lets go of the shared unit, which this mediator would otherwise keep alive.
    playerMountVo_.reset();
}

void PlayerHealthBarScreensMediator::OnPlayerTakeDamage(std::int32_t health) {
    view->OnPlayerHealthChange(health);
    // No mount damage signal is listened to here, so the mount's health is read again whenever the
    // player's damage signal arrives.
    if (playerMountVo_) {
        view->SetCurrentHealthMount(playerMountVo_->unitStatsVo.currentHealth());
    }
}

void PlayerHealthBarScreensMediator::OnMountAttached(const Ref<BaseMount>& mount) {
    if (!mount) {
        return;
    }
    // The signal brings the mount's behaviour, but health sits in the unit record, so the list is
    // searched for a unit of the same mount type.
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (!unit || unit->unitType != UnitType::MOUNT || !unit->gameObjectRef) {
            continue;
        }
        const BaseMount* behaviour = unit->gameObjectRef->GetComponent<BaseMount>();
        if (behaviour != nullptr && behaviour->mountType == mount->mountType) {
            playerMountVo_ = unit;
            view->SetMountHealthEnabled(true);
            // Setting the maximum also fills the bar, so the real health must follow. With 200 of
            // 500 the bar ends at 0.4; in the reverse order it would end full.
            view->SetMaxHealthMount(unit->unitStatsVo.maxHealth);
            view->SetCurrentHealthMount(unit->unitStatsVo.currentHealth());
            return;
        }
    }
}

void PlayerHealthBarScreensMediator::OnMountDetached(const Ref<BaseMount>& /*mount*/) {
    // From here on damage signals update the soldier's bar alone.
    playerMountVo_.reset();
    view->SetMountHealthEnabled(false);
}

}  // namespace sv
