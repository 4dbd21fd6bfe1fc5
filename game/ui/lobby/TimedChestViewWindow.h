/*
 * Shows a lobby chest slot's countdown and lets the player shorten it with an ad or open the
 * chest, with a mediator that connects the window to the chest service, the signals and the clock.
 * Taps leave the window through its std::function members, whose parameter lists match the
 * handler's OnAdBtn and OnOpenChest, so the window itself holds no service. Chest data travels as
 * one TimedChestViewWindowData value, taken by both SetLayout and SetUp. ReduceAdCost counts in
 * Unix seconds while ReduceTimeAnim takes a DateTime, so a new unlock time changes its form
 * between the two.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/meta/TimedChestDisplayData.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/AdButton.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/store/IClock.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

// One lobby chest slot up close: its countdown, a rewarded ad that cuts it, or, once it is
// ready, the button that opens it.
class TimedChestViewWindow : public MVCScreenView<> {
public:
    using Data = TimedChestViewWindowData;
    using BoxState = TimedChestViewWindowData::BoxState;

    static constexpr std::string_view REDUCE_TIME_ANIM = "TimeReduce";
    static constexpr std::string_view CHEST_COMPLETE = "Chest Complete!";
    static constexpr std::string_view OPEN_NOW = "OPEN NOW";
    // The new countdown shows this far into the cut's animation.
    static constexpr float kNewTimeDelay = 0.44f;

    Ref<ButtonBase> closeBtn;
    Ref<ButtonBase> closeBtnBg;
    Ref<AdButton> adBtn;
    Ref<ButtonBase> openBtn;
    Ref<Text> adBtnText;
    Ref<Text> timerText;
    Ref<Text> chestTitle;
    Ref<Text> timeReduce;
    Ref<Image> chestIcon;
    Ref<Animation> anim;

    std::function<void(std::int32_t)> AdBtnClicked;
    std::function<void(TimedChestType, std::int32_t)> OnOpenChestClicked;
    std::function<DateTime()> LocalNow;

    std::int32_t StorageIndex = 0;

    void SetUp(const Data& data);
    void SetTimerText(DateTime now);
    void SetTimerTextUnlockLenght(int minutesToUnlock);
    void SetButtonState();
    // "-1 hours 30m" for 90 minutes; whole days count as hours; empty for none.
    std::string GetReductionText() const;
    // newTime is passed by value, here and in SetTimeOnDelay, so work that goes on after the call
    // has its own copy and does not depend on a variable of the caller.
    Task<> ReduceTimeAnim(DateTime newTime);
    Task<> SetTimeOnDelay(float delay, DateTime newTime);
    void OnAdBtn();
    void OpenChest();
    void OnClose();
    void SetActive(bool active);

    BoxState boxState() const { return boxState_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Calling an empty std::function throws, so an unset LocalNow yields a default DateTime
    // instead; a countdown read before the clock is hooked up then gets that value as its present
    // time.
    DateTime Now() const { return LocalNow ? LocalNow() : DateTime{}; }

    // Starts outside 0 to 59, so the initial value cannot be mistaken for a real second.
    int lastSecond_ = -1;
    BoxState boxState_ = BoxState::None;
    // The earliest date there is, so until a chest is set up this lies before any present time.
    DateTime refresh_ = TimeExtensions::MinValue;
    TimedChestType currentWindowChest_ = TimedChestType::None;
    std::int32_t adReduction_ = 0;
    ButtonHook close_;
    ButtonHook closeBg_;
    ButtonHook ad_;
    ButtonHook open_;
    Tween hideReduce_;
};

class TimedChestViewHandler : public Mediator {
public:
    Inject<TimedChestViewWindow*> view{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IClock> clock{this};

    void OnRegister() override;
    void OnRemove() override;

    void SetLayout(TimedChestViewWindowData data);
    void OnAdBtn(std::int32_t slot);
    void OnOpenChest(TimedChestType type, std::int32_t slot);
    // Unix seconds of the chest's new unlock time.
    Task<> ReduceAdCost(std::int64_t refreshTime);

private:
    bool registered_ = false;
    ListenerToken reduceToken_{};
};

}  // namespace sv
