#pragma once

#include <functional>

#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"
#include "platform/engine/Ref.h"

namespace sv {

class ButtonBase;
class GameObject;

// The revive offer over a paused game: watch (or spend a coupon) to heal, or let it go; left
// alone it lets go by itself after `destroyTime` seconds of real time, not counting a video.
class HealthRewardedScreensView : public BaseMVCScreenView<> {
public:
    std::function<void()> OnRewardedClick;
    std::function<void()> OnNoThanksClick;
    Ref<ButtonBase> rewardedButton;
    Ref<ButtonBase> noThanksButton;
    Ref<GameObject> rewardedVisuals;
    Ref<GameObject> videoCouponVisuals;
    float destroyTime = 7.0f;

    void StartCountdown();
    void ShowCouponFace(bool coupon);
    float timeLeft() const { return timeLeft_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool counting_ = false;
    float timeLeft_ = 0.0f;
    int rewardedToken_ = -1;
    int noThanksToken_ = -1;
};

class HealthRewardedScreensMediator : public BaseMVCScreenMediator<HealthRewardedScreensView> {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void OnRegister() override;
    void OnRemove() override;

protected:
    // None: the screen keeps the opacity its template gives it.
    const HideIfPresentSet* hideIfPresent() const override { return nullptr; }

private:
    bool registered_ = false;
};

}  // namespace sv
