/*
 * Pairs the air-support offer's view with the mediator that feeds it. The view holds the widgets,
 * the two stock counts and the tweens, and reports a click through OnRewardedClick without knowing
 * who listens. The mediator sets that callback and forwards the model's counts. Both hold the
 * screen signals, since either of them can clear the screen.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class GameObject;

// Offers an air-support strike for an owned one, a coupon or a video, ringing every 3 s of
// game time, and goes by itself once its timer has emptied.
class AirSupportRequestScreensView : public BaseMVCScreenView<> {
public:
    static constexpr float kRingSeconds = 3.0f;
    static constexpr float kPopScale = 1.4f;

    // The view has an Inject member of its own, screenSignals, which its timer uses to clear the
    // screen.
    AirSupportRequestScreensView() { SetIsInjectable(true); }

    Inject<ScreenSignals> screenSignals{this};
    std::function<void()> OnRewardedClick;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> timerImage;
    Ref<AudioSource> ringSource;
    Ref<GameObject> count;
    Ref<Text> amount;
    Ref<GameObject> videoTicketIcon;
    Ref<GameObject> rewardedIcon;
    Ref<ButtonBase> button;
    // Seconds the timer image takes to drain. At 10, with a ring every 3 seconds from enabling on,
    // an undisturbed offer rings at about 0, 3, 6 and 9 seconds, so ringCount() ends at 4.
    float visibleFor = 10.0f;

    void SetVideoTickets(std::int32_t tickets);
    void SetAirSupport(std::int32_t owned);
    std::int32_t ringCount() const { return rings_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetButtons();
    void Ring();

    std::int32_t videoTickets_ = 0;
    std::int32_t airSupport_ = 0;
    // Grows by one with each ring and is not reset when the view is disabled.
    std::int32_t rings_ = 0;
    bool timerStarted_ = false;
    int clickToken_ = -1;
    Tween timer_;
    Tween ring_;
};

class AirSupportRequestScreensMediator : public BaseMVCScreenMediator<AirSupportRequestScreensView> {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;

protected:
    // None: the screen keeps the opacity its template gives it.
    const HideIfPresentSet* hideIfPresent() const override { return nullptr; }

private:
    void Close();
    void OnVideoTickets(std::int32_t tickets) { view->SetVideoTickets(tickets); }
    void OnAirSupports(std::int32_t owned) { view->SetAirSupport(owned); }

    // Set by OnRegister and taken back by OnRemove, so the listeners are removed at most once for
    // each registration.
    bool registered_ = false;
};

}  // namespace sv
