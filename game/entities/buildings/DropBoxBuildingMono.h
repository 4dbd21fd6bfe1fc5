#pragma once

#include <memory>

#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/entities/buildings/BaseBuildingMono.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class BaseCurrencyStacker;
class DropBox;

// A supply crate that drops onto the battlefield and opens for its tags, by a rewarded ad
// on its button pad or freely once rewarded opening is off.
class DropBoxBuildingMono : public BaseBuildingMono {
public:
    static constexpr float kButtonDelaySeconds = 4.0f;
    static constexpr float kOpenSeconds = 0.5f;

    DropBoxBuildingMono() = default;
    DropBoxBuildingMono(const DropBoxBuildingMono& other);
    ~DropBoxBuildingMono() override;

    Ref<DropBox> dropBoxAnimation;
    Ref<BaseCurrencyStacker> baseBaseCurrencyStacker;
    Ref<GameObject> buttonRoot;
    Ref<GameObject> dispenserInteractable;
    Ref<GameObject> rvAdVisuals;
    Ref<GameObject> rvTicketVisuals;
    bool _isRewardedDisabled = false;
    bool isPlayerPressingButton = false;

    std::shared_ptr<BaseGameEntityVo> baseGameEntityVo() const override { return _dropBoxBuildingVo; }
    const std::shared_ptr<DropBoxBuildingVo>& dropBoxBuildingVo() const { return _dropBoxBuildingVo; }
    bool hasDropBoxAnimationCompleted() const;
    bool isRewardedDisabled() const { return _isRewardedDisabled; }

    void PlayDropAnimation();
    void PlayOpenAnimation();
    void MakeDropped();
    void MakeOpen();
    void ResetDropBox();
    void DisableRewarded();
    void SetRvTicketVisualsEnabled(bool isEnabled);
    // Reached through the button pad's player-present trigger.
    void OnPlayerPressButton() { isPlayerPressingButton = true; }
    void OnPlayerExitButton() { isPlayerPressingButton = false; }

    void Awake() override;
    void OnEnable() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnReturnFromPool() override;

private:
    void ShowButton(bool shown);
    void ShowDispenser();

    std::shared_ptr<DropBoxBuildingVo> _dropBoxBuildingVo;
    Tween buttonDelay_;
};

}  // namespace sv
