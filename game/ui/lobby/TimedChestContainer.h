/*
 * Holds the state of one chest slot and its links to the outside: the widgets are Ref fields,
 * while the clock and both click handlers are functions set by the slot's owner. The unlock time
 * decides between free and timed, and the box state keeps the outcome between updates.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/TimedChestDisplayData.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"

namespace sv {

// One lobby chest slot: free, counting down, or ready ("Tap to open"). A chest that arrived
// while the bar was away waits behind its spawn animation.
class TimedChestContainer : public Behaviour {
public:
    using Data = TimedChestContainerData;
    using BoxState = TimedChestViewWindowData::BoxState;

    static constexpr std::string_view QUEUE_TRIGGER = "Queue";
    static constexpr std::string_view ANIMATE_TRIGGER = "Animate";
    static constexpr std::string_view TAP_TO_OPEN = "Tap to open";

    Ref<Image> chestIcon;
    Ref<GameObject> green;
    Ref<Text> text;
    Ref<ButtonBase> button;
    Ref<Animator> chestAnimator;

    std::function<void(TimedChestType, std::int32_t)> OpenChest;
    std::function<void(std::int32_t)> OpenWindow;
    // The local wall clock, handed in by the bar.
    std::function<DateTime()> LocalNow;

    void SetUp(const Data& data);
    void SetState();
    void PrepareForAnim();
    Task<> TryPlayAnimation();
    Task<> PlaySpawnAnimation();
    void SetTimerText(DateTime now);
    void SetActive(bool active);
    void OnClick();

    BoxState boxState() const { return boxState_; }
    bool animationQueued() const { return animationQueued_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    DateTime Now() const { return LocalNow ? LocalNow() : DateTime{}; }
    // A slot is free by its unlock time, not by its chest type; MinValue stands for no unlock time
    // at all.
    bool IsFree() const { return refresh_ == TimeExtensions::MinValue; }

    BoxState boxState_ = BoxState::None;
    DateTime refresh_ = TimeExtensions::MinValue;
    // Starts outside the seconds counted up from zero, so the first Update of a counting slot
    // writes its text.
    int lastSecond_ = -1;
    TimedChestType currentChest_ = TimedChestType::None;
    std::int32_t storageIndex_ = 0;
    // Set by PrepareForAnim and cleared by TryPlayAnimation; while it is set, OnClick does
    // nothing.
    bool animationQueued_ = false;
    ButtonHook click_;
};

}  // namespace sv
