/*
 * Drives a crate's button pad, dispenser and animation from two flags in its data object,
 * hasDropped and hasOpened. The Play methods start the animations and set the flags, while
 * OnUnitVoSet reads the flags of newly bound data and uses the Make methods to jump to the
 * matching end state. Turning rewarded opening off shows the dispenser and keeps later drop and
 * restore steps from showing the pad. Returning to the pool clears the flags and stops the pending
 * pad timer.
 */
#include "game/entities/buildings/DropBoxBuildingMono.h"

#include "game/entities/buildings/DropBox.h"
#include "game/entities/buildings/RewardedButtonLook.h"
#include "game/entities/currency/BaseCurrencyStacker.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace sv {

// The data object, the pad timer and the pressed flag are not copied, so a copy starts unbound and
// with no timer.
DropBoxBuildingMono::DropBoxBuildingMono(const DropBoxBuildingMono& other)
    : BaseBuildingMono(other),
      dropBoxAnimation(other.dropBoxAnimation),
      baseBaseCurrencyStacker(other.baseBaseCurrencyStacker),
      buttonRoot(other.buttonRoot),
      dispenserInteractable(other.dispenserInteractable),
      rvAdVisuals(other.rvAdVisuals),
      rvTicketVisuals(other.rvTicketVisuals),
      _isRewardedDisabled(other._isRewardedDisabled) {}

DropBoxBuildingMono::~DropBoxBuildingMono() = default;

bool DropBoxBuildingMono::hasDropBoxAnimationCompleted() const {
    return dropBoxAnimation && dropBoxAnimation->hasCompletedDropAnimation;
}

void DropBoxBuildingMono::ShowButton(bool shown) {
    if (GameObject* button = buttonRoot.get()) {
        button->SetActive(shown);
    }
}

void DropBoxBuildingMono::ShowDispenser() {
    if (GameObject* dispenser = dispenserInteractable.get()) {
        dispenser->SetActive(true);
    }
}

void DropBoxBuildingMono::Awake() {
    if (GameObject* dispenser = dispenserInteractable.get()) {
        dispenser->SetActive(_isRewardedDisabled);
    }
}

void DropBoxBuildingMono::OnEnable() {
    baseBaseCurrencyStacker = GetComponentInChildren<BaseCurrencyStacker>(true);
    ShowButton(false);
}

// A restored crate comes back as it was saved, without its fall or its burst.
void DropBoxBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseEntityMono::OnUnitVoSet(vo);
    // Data of another type gives null here, which also drops the previous binding.
    _dropBoxBuildingVo = std::dynamic_pointer_cast<DropBoxBuildingVo>(vo);
    const auto& crate = _dropBoxBuildingVo;
    if (crate == nullptr) {
        return;
    }
    if (baseBaseCurrencyStacker) {
        // The aliasing shared_ptr points at the wallet inside the crate's data but shares
        // ownership of the whole object, so the data stays alive while such a pointer is held.
        baseBaseCurrencyStacker->BindCurrencyVo(std::shared_ptr<CurrencyVo>(crate, &crate->currencyVo));
    }
    if (crate->hasDropped) {
        MakeDropped();
    }
    // Has to follow the dropped step: with both flags set, the pad is shown there and hidden again
    // here.
    if (crate->hasOpened) {
        MakeOpen();
    }
    if (!crate->hasDropped && !crate->hasOpened && dropBoxAnimation) {
        dropBoxAnimation->ResetAnimation();
    }
}

void DropBoxBuildingMono::MakeDropped() {
    if (!_isRewardedDisabled) {
        ShowButton(true);
    }
    if (dropBoxAnimation) {
        dropBoxAnimation->MakeDropped();
    }
}

void DropBoxBuildingMono::MakeOpen() {
    if (!_isRewardedDisabled) {
        ShowButton(false);
    }
    ShowDispenser();
    if (dropBoxAnimation) {
        dropBoxAnimation->MakeOpen();
    }
}

void DropBoxBuildingMono::PlayDropAnimation() {
    if (dropBoxAnimation) {
        dropBoxAnimation->DropAnimation();
    }
    // Set as the fall begins, not on landing, so data bound again mid-fall restores as a crate
    // already on the ground.
    if (_dropBoxBuildingVo) {
        _dropBoxBuildingVo->hasDropped = true;
    }
    if (!_isRewardedDisabled) {
        buttonDelay_.Kill();
        // The pad appears on landing whatever the game's pace.
        buttonDelay_ = Tweens::DelayedCall(kButtonDelaySeconds, [this] { ShowButton(true); }, true)
                           .SetTarget(this, [self = Ref<DropBoxBuildingMono>(this)] { return static_cast<bool>(self); });
    }
}

void DropBoxBuildingMono::PlayOpenAnimation() {
    // Opening 2 s after the drop leaves 2 s of the 4 s pad delay; without the kill the pad would
    // come back on an opened crate.
    buttonDelay_.Kill();
    if (dropBoxAnimation) {
        dropBoxAnimation->OpenCreateAnim(kOpenSeconds);
    }
    if (_dropBoxBuildingVo) {
        _dropBoxBuildingVo->hasOpened = true;
    }
    ShowDispenser();
    ShowButton(false);
}

void DropBoxBuildingMono::DisableRewarded() {
    _isRewardedDisabled = true;
    ShowDispenser();
}

void DropBoxBuildingMono::SetRvTicketVisualsEnabled(bool isEnabled) {
    ShowRewardedButtonLook(rvAdVisuals, rvTicketVisuals, isEnabled);
}

void DropBoxBuildingMono::OnReturnFromPool() {
    buttonDelay_.Kill();
    _isRewardedDisabled = false;
    if (_dropBoxBuildingVo) {
        _dropBoxBuildingVo->hasDropped = false;
        _dropBoxBuildingVo->hasOpened = false;
    }
}

void DropBoxBuildingMono::ResetDropBox() {
    if (dropBoxAnimation) {
        dropBoxAnimation->ResetAnimation();
    }
}

}  // namespace sv
