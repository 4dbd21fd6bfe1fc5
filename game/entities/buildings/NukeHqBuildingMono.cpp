/*
 * Counts a nuke silo down to its next launch and animates its lid, button and counter label. The
 * remaining seconds live in the building's record, not in this component: the timer setters write
 * them, LateUpdate drains them and canBeFired reads them. LateUpdate also starts the blinking
 * routine once the count is zero and stops it when a reset makes the count positive again. The lid
 * and the button each keep a flag, so a repeated call does not restart a movement.
 */
#include "game/entities/buildings/NukeHqBuildingMono.h"

#include <algorithm>

#include "game/entities/buildings/CountdownText.h"
#include "game/data/ext/ProductExtensions.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

Vector3 NukeHqBuildingMono::nukeFirePos() const {
    return nukeRoot ? nukeRoot->position() : transform()->position();
}

Quaternion NukeHqBuildingMono::nukeFireRot() const {
    return nukeRoot ? nukeRoot->rotation() : transform()->rotation();
}

bool NukeHqBuildingMono::canBeFired() const {
    const auto& vo = nukeBuildingVo();
    return vo != nullptr && vo->remainingTimeToNextFire <= 0.0f;
}

Transform* NukeHqBuildingMono::bigRedButton() const {
    MeshRenderer* renderer = button.get();
    return renderer != nullptr ? renderer->transform() : nullptr;
}

int NukeHqBuildingMono::FireTimerAtLevel() const {
    const auto& vo = nukeBuildingVo();
    if (vo == nullptr || vo->fireTimersInSeconds.empty()) {
        // An empty timer list gives a wait of 0, so a reset then leaves the nuke ready at once.
        return 0;
    }
    const int last = static_cast<int>(vo->fireTimersInSeconds.size()) - 1;
    // The level indexes the list directly and is clamped to it: with three timers, level 0 uses
    // entry 0 and level 5 uses entry 2.
    return vo->fireTimersInSeconds[static_cast<std::size_t>(std::clamp(vo->buildingStatsVo.buildingLevel, 0, last))];
}

void NukeHqBuildingMono::ResetFireTimer() { SetFireTimerWithDelay(static_cast<float>(FireTimerAtLevel()), 0.0f); }

void NukeHqBuildingMono::ResetFireTimerWithDelay(float delay) {
    SetFireTimerWithDelay(static_cast<float>(FireTimerAtLevel()), delay);
}

void NukeHqBuildingMono::SetFireTimerWithDelay(float remaningTime, float delay) {
    if (const auto& vo = nukeBuildingVo()) {
        // The delay is added to the wait itself: a 60 second timer with a delay of 2 counts down
        // from 62.
        vo->remainingTimeToNextFire = remaningTime + delay;
    }
}

void NukeHqBuildingMono::Start() {
    if (Transform* t = bigRedButton()) {
        // ReleaseButton returns the button to this height, so it has to be read before the first
        // PushButton moves it.
        _buttonStartPos = t->localPosition();
    }
}

void NukeHqBuildingMono::OnUnitVoUpdated() {
    HqBuildingKind::OnUnitVoUpdated();
    const auto& vo = nukeBuildingVo();
    // The flag is kept in the record, so the first timer is set once per record and later updates
    // leave a running countdown alone.
    if (vo != nullptr && !vo->hasSetLevelInitialValues) {
        vo->hasSetLevelInitialValues = true;
        ResetFireTimer();
    }
}

void NukeHqBuildingMono::PushButton() {
    Transform* t = bigRedButton();
    if (_hasPressedButton || t == nullptr) {
        return;
    }
    _hasPressedButton = true;
    // A press can follow a release that is still moving; the old tween is ended so that two do not
    // drive the same button.
    Tweens::Kill(t);
    TransformTweens::LocalMoveY(t, 0.0f, kButtonSeconds);
}

void NukeHqBuildingMono::ReleaseButton() {
    Transform* t = bigRedButton();
    if (!_hasPressedButton || t == nullptr) {
        return;
    }
    _hasPressedButton = false;
    Tweens::Kill(t);
    TransformTweens::LocalMoveY(t, _buttonStartPos.y, kButtonSeconds);
}

void NukeHqBuildingMono::OpenLid() {
    Transform* lid = lidRoot.get();
    if (_isLidOpen || lid == nullptr) {
        return;
    }
    _isLidOpen = true;
    Tweens::Kill(lid);
    TransformTweens::LocalRotate(lid, {kLidOpenAngle, 0.0f, 0.0f}, kLidSeconds).SetEase(Ease::OutBounce);
}

void NukeHqBuildingMono::CloseLid() {
    Transform* lid = lidRoot.get();
    if (!_isLidOpen || lid == nullptr) {
        return;
    }
    _isLidOpen = false;
    Tweens::Kill(lid);
    TransformTweens::LocalRotate(lid, Vector3::zero(), kLidSeconds).SetEase(Ease::OutBounce);
}

void NukeHqBuildingMono::EnableNukeVisual() {
    if (nukeRoot) {
        nukeRoot->gameObject()->SetActive(true);
    }
}

void NukeHqBuildingMono::DisableNukeVisual() {
    if (nukeRoot) {
        nukeRoot->gameObject()->SetActive(false);
    }
}

void NukeHqBuildingMono::ShowCounter(bool shown) {
    if (TextLabel* label = remainingCounter.get()) {
        label->gameObject()->SetActive(shown);
    }
}

// The countdown runs after every frame while the silo is built.
void NukeHqBuildingMono::LateUpdate() {
    const auto& vo = nukeBuildingVo();
    // A frame in which no time passes neither counts down nor starts or stops the blinking.
    if (Time::deltaTime() == 0.0f || vo == nullptr || vo->buildingStatsVo.buildingLevel == 0) {
        return;
    }
    // At 0 this block is skipped, which keeps the ready event from repeating until a reset makes
    // the count positive. With 0.01 left and a frame of 0.016 the count drops to -0.006, is set to
    // 0 and is reported.
    if (vo->remainingTimeToNextFire > 0.0f) {
        vo->remainingTimeToNextFire -= Time::deltaTime();
        if (vo->remainingTimeToNextFire <= 0.0f) {
            // Reaching zero, exactly or past it, is one nuke ready: reported once.
            vo->remainingTimeToNextFire = 0.0f;
            TarnAnalyticsWrapper::EconomyEvent(ProductExtensions::Nuke(1), {}, "nuke", "", "");
        }
        if (TextLabel* label = remainingCounter.get()) {
            label->text = CountdownText(vo->remainingTimeToNextFire);
        }
    }
    const bool blinking = _nukeAnimRoutine.IsRunning();
    // A reset can arrive while the blink has the label hidden, so the label is shown again after
    // the routine stops.
    if (blinking && vo->remainingTimeToNextFire > 0.0f) {
        StopRoutine(_nukeAnimRoutine);
        _nukeAnimRoutine = {};
        ShowCounter(true);
    } else if (!blinking && vo->remainingTimeToNextFire == 0.0f) {
        // The exact test against 0 matches a finished countdown because the step above stores 0
        // instead of a negative remainder.
        _nukeAnimRoutine = StartRoutine(NukeReadyAnimRoutine());
    }
}

Routine NukeHqBuildingMono::NukeReadyAnimRoutine() {
    // A silo that is already at zero skips the countdown branch in LateUpdate, so the label gets
    // its text here.
    if (TextLabel* label = remainingCounter.get()) {
        label->text = CountdownText(0.0f);
    }
    while (enabled()) {
        ShowCounter(false);
        co_await WaitForSeconds(kBlinkSeconds);
        ShowCounter(true);
        co_await WaitForSeconds(kBlinkSeconds);
    }
    ShowCounter(true);
}

void NukeHqBuildingMono::OnDisable() {
    HqBuildingKind::OnDisable();
    StopAllRoutines();
    // With the handle cleared, the next LateUpdate after enabling starts a new blink if the count
    // is still zero.
    _nukeAnimRoutine = {};
    ShowCounter(true);
}

}  // namespace sv
