/*
 * Declares the bar's view and the mediator that feeds it from the game's models and signals. Taps
 * come in through the view's button methods and leave through its std::function members, while
 * counts and ready flags come the other way through its setters. The view keeps the recharge,
 * slide and offer state itself. The mediator turns battle events into named visibility events,
 * added when something begins and removed when it is over, and its hide set lists the names that
 * keep the bar out of sight.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class BaseMount;
class GameObject;
class MagnetCurrencyDetector;

// The bar of special items at the side of the battlefield: the silo's nuke, the airport's
// plane, the supply drop and the magnet, each with a ready and a rewarded button. It slides the
// nuke and plane groups in when ready and, while both recharge, offers each in turn for a video.
class SpecialItemProgressScreensView : public BaseMVCScreenView<> {
public:
    static constexpr float kHiddenOffset = 400.0f;
    static constexpr float kOfferSeconds = 20.0f;
    static constexpr float kBetweenOffersSeconds = 15.0f;
    // Equal to kOfferSeconds plus kBetweenOffersSeconds (20 + 15) but written out as its own
    // number, so a change to either of them does not carry over.
    static constexpr float kOfferAfterWaitOf = 35.0f;
    static constexpr float kArrivedWithin = 10.0f;

    Ref<GameObject> nukeRoot;
    Ref<GameObject> airplaneRoot;
    Ref<GameObject> dropBoxRoot;
    Ref<GameObject> magnetRoot;
    Ref<Text> nukeRemainingTimer;
    Ref<Text> freeNukeCount;
    Ref<Text> freePlaneCount;
    Ref<GameObject> dropBoxFree;
    Ref<GameObject> magnetFree;
    Ref<Text> dropBoxCount;
    Ref<Text> magnetCount;
    Ref<Text> magnetTimer;
    Ref<Image> nukeRewardedTimerFill;
    Ref<Image> planeRewardedTimerFill;

    // Each of these holds a single handler: assigning a new one replaces the old, unlike a signal
    // that can have several listeners.
    std::function<void()> OnRewardedPlaneClick;
    std::function<void()> OnReadyPlaneClick;
    std::function<void()> OnRewardedNukeClick;
    std::function<void()> OnReadyNukeClick;
    std::function<void()> OnDropBoxRewardedClick;
    std::function<void()> OnMagnetRewardedClick;
    // The mediator's after-frame work.
    std::function<void()> afterFrame;

    // Written by the mediator as the opposite of "control allowed"; false at first, so taps are
    // open until a signal says otherwise.
    bool disableClicking = false;
    std::int32_t videoTickets = 0;
    std::int32_t supplyDrops = 0;
    std::int32_t magnets = 0;

    // The template's buttons.
    void NukeReadyClick() { Raise(OnReadyNukeClick); }
    void NukeRewardedClick() { Raise(OnRewardedNukeClick); }
    void PlaneReadyClick();
    void PlaneRewardedClick();
    void DropBoxRewardedClick() { Raise(OnDropBoxRewardedClick); }
    void MagnetRewardedClick() { Raise(OnMagnetRewardedClick); }

    void SetNukeCounts(std::int32_t owned, float secondsToFire);
    void SetPlaneRemainingTime(std::int32_t seconds);
    void SetPlaneReady(bool ready);
    void SetFreePlaneCount(std::int32_t count);
    void SetButtons();
    void TempSetMagnetCurrencyDetector(MagnetCurrencyDetector* detector);
    void SetPlaneButtonsShown(bool shown);

    // Ready and offered are separate flags for each group, so a caller asking about one learns
    // nothing of the other.
    bool isNukeReady() const { return hasSetNukeReady_; }
    bool isPlaneReady() const { return hasPlaneReady_; }
    bool isNukeOffered() const { return nukeOffer_; }
    bool isPlaneOffered() const { return planeOffer_; }

    // "mm:ss" of whole seconds, each part at least 0.
    static std::string Clock(float seconds);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    enum class Offer { None, Nuke, Plane };

    // The shared way out for the button methods, which pass the matching handler by reference, so
    // nothing is copied on a tap.
    void Raise(const std::function<void()>& action) const;
    void Slide();
    void DecideOffer();
    void MoveGroup(GameObject* group, const Vector3& target, float step) const;
    void WriteMagnetTimer();
    void ShowMagnetState(bool extended);

    Ref<CanvasGroup> canvas_;
    Ref<CanvasGroup> planeGroup_;
    Ref<MagnetCurrencyDetector> magnetDetector_;
    bool lastIsExtended_ = false;
    float nextMagnetUpdateTime_ = 0.0f;
    bool hasSetNukeReady_ = false;
    bool hasPlaneReady_ = false;
    float remainingTimeToNuke_ = 0.0f;
    float remainingTimeToPlane_ = 0.0f;
    bool slidePlaced_ = false;
    Vector3 nukeShown_;
    Vector3 planeShown_;
    bool nukeOffer_ = false;
    bool planeOffer_ = false;
    // Starts at the pause between offers, 15 seconds, and not at 0.
    float decisionTimer_ = kBetweenOffersSeconds;
    // Remembers which group had its turn, so that the offers can alternate; None until there has
    // been one.
    Offer lastOffer_ = Offer::None;
};

class SpecialItemProgressScreensMediator
    : public BaseMVCScreenMediator<SpecialItemProgressScreensView> {
public:
    static constexpr float kNukeHiddenAfterExplosion = 6.5f;  // real time

    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<MountSignals> mountSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    // These names are matched as plain text with those given to AddVisibilityEvent below, such as
    // "Nuke" or "MinigunEnter". A name spelt differently in one of the two places would no longer
    // hide the bar.
    SpecialItemProgressScreensMediator()
        : hideIfPresent_{"Game/HealthRewarded", "Game/AirSupportRequest", "Game/ShopSection",
                         "HqTransferAnim",      "MinigunEnter",           "AllEnemiesDead",
                         "Nuke",                "FirstTent",              "Plane"} {}

    void OnRegister() override;
    void OnRemove() override;

    // Looks among the events present now, not in the hide set: it answers true for "Nuke" once
    // OnNukeFired has added it, and false again when the event is removed.
    bool isHiddenBy(const std::string& name) const { return visibilityEvents().contains(name); }

protected:
    // Hands out the address of a member, so the pointer is good only as long as the mediator
    // lives.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    void HookClicks();
    void Subscribe(bool on);
    void ShowGroups();
    void AfterFrame();
    bool SectionStillFights() const;
    std::int32_t TentLevel() const;

    void OnHqBuildingLevelUpdated(const std::shared_ptr<HqBuildingVo>& building);
    // The bar goes at the launch, not at the explosion; the explosion has its own handler and the
    // delay kNukeHiddenAfterExplosion.
    void OnNukeFired() { AddVisibilityEvent("Nuke"); }
    void OnNukeExploded();
    void OnHqTransferAnimStarted() { AddVisibilityEvent("HqTransferAnim"); }
    void OnHqTransferAnimEnded();
    // Turns the meaning round: allowed = false sets disableClicking to true. It changes only the
    // flag and adds no visibility event.
    void OnAllowPlayerControl(bool allowed) { view->disableClicking = !allowed; }
    void OnAllEnemyUnitsAreDead() { AddVisibilityEvent("AllEnemiesDead"); }
    void OnMountAttached(const Ref<BaseMount>& mount);
    void OnMountDetached(const Ref<BaseMount>& mount);
    // Paired with OnMinigunKilled through the same name; if the two differed, the event would stay
    // and keep the bar hidden after the gun is gone.
    void OnMinigunAttached() { AddVisibilityEvent("MinigunEnter"); }
    void OnMinigunKilled() { RemoveVisibilityEvent("MinigunEnter"); }
    // Goes straight to the view, with no copy of the count kept in the mediator.
    void OnFreePlanes(std::int32_t count) { view->SetFreePlaneCount(count); }
    void OnVideoCoupons(std::int32_t count);
    void OnMagnets(std::int32_t count);
    void OnSupplyDrops(std::int32_t count);

    HideIfPresentSet hideIfPresent_;
    bool registered_ = false;
    // Shared ownership: the airport's and the silo's data stay alive while the mediator holds
    // them, even if their other owners let go.
    std::shared_ptr<AirportHqBuildingVo> airport_;
    std::shared_ptr<NukeBuildingVo> silo_;
    // Dies with the screen; a later explosion starts it again.
    Tween nukeShowAgain_;
};

}  // namespace sv
