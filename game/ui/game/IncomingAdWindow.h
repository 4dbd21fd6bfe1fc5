#pragma once

#include <memory>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/IncomingAdStatus.h"
#include "game/data/signals/ModelSignals.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tasks/Task.h"

namespace sv {

// The countdown before a quick-break interstitial: "AD IN 5!" down to 1 in real time, so a
// paused game still counts, and a skip button that buys the ad off with a video coupon or,
// without one, through the mini-shop.
class IncomingAdWindow : public MVCScreenView<std::shared_ptr<IncomingAdStatus>> {
public:
    using Data = IncomingAdData;
    using Status = IncomingAdStatus;

    static constexpr const char* incomingCallText = "AD IN {0}!";
    static constexpr float kFadeSeconds = 0.15f;

    IncomingAdWindow() = default;
    IncomingAdWindow(const IncomingAdWindow& other)
        : MVCScreenView(other),
          incomingCall(other.incomingCall),
          rewardAmount(other.rewardAmount),
          skipAdBtn(other.skipAdBtn),
          canvasGroup(other.canvasGroup),
          fill(other.fill) {}

    Ref<Text> incomingCall;
    Ref<Text> rewardAmount;
    Ref<ButtonBase> skipAdBtn;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> fill;

    EngineEvent<> SkipAd{"IncomingAdWindow.SkipAd"};
    EngineEvent<> TimeDone{"IncomingAdWindow.TimeDone"};

    // The labels and the full bar, then the timer.
    void SetUp(const Data& data);
    // Stops the timer: it then raises nothing.
    void CancelTimer();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine Timer(int duration, std::shared_ptr<bool> cancelled);
    void ShowSeconds(int seconds);

    std::shared_ptr<bool> timerCancelled_;
};

class IncomingAdHandler : public Mediator {
public:
    static constexpr const char* kEconomyPlacement = "IncomingAdWindow";

    Inject<IncomingAdWindow*> view{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<ModelSignals> modelSignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnSkipIt();
    void OnTimeDone();
    // One coupon off, saved, reported, and the interstitial interval started again.
    static void SpendCoupon(IIAPModel& iap, ModelSignals& models);
    // Waits on the mini-shop's answer; the countdown screen is gone by then.
    static Task<> OpenAndWaitForMiniShop(std::shared_ptr<IncomingAdStatus> status,
                                          std::shared_ptr<IIAPModel> iap,
                                          std::shared_ptr<ScreenSignals> screens,
                                          std::shared_ptr<ModelSignals> models);
    void Close();

    std::shared_ptr<IncomingAdStatus> currentWindowStatus;
    int skipToken_ = 0;
    int timeDoneToken_ = 0;
};

}  // namespace sv
