/*
 * Runs a bar of special items: the view draws and animates it, the mediator feeds it from models
 * and signals. Registration pushes the starting counts, hooks the click callbacks and subscribes.
 * From then on Update slides the nuke and plane groups and runs the offer timer, while LateUpdate
 * refreshes the magnet timer and calls back into the mediator, which copies the buildings'
 * remaining times into the view. A slide therefore works with times copied at the end of the frame
 * before. Clicks travel the other way, through the view's callbacks to gameplay signals.
 */
#include "game/ui/hud/ItemBarScreensView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/entities/currency/MagnetCurrencyDetector.h"
#include "game/entities/mounts/BaseMount.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace sv {
namespace {

// The mediator reaches this every frame through SetNukeCounts, so SetActive is called only when
// the state changes. Null is accepted, which lets callers pass on missing children unchecked.
void SetShown(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

// Gives null for a null parent or an index past the last child, so lookups can be chained even
// when an outer one found nothing. Callers rely on child positions in the template, so reordering
// children there changes what gets shown.
GameObject* ChildOf(const GameObject* parent, int index) {
    if (parent == nullptr || index >= parent->transform()->childCount()) {
        return nullptr;
    }
    return parent->transform()->GetChild(index)->gameObject();
}

// The first object named "Coupon" below `root`, depth first, children in order.
GameObject* CouponOf(const GameObject* root) {
    if (root == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        GameObject* child = root->transform()->GetChild(i)->gameObject();
        if (child->name() == "Coupon") {
            return child;
        }
        if (GameObject* found = CouponOf(child)) {
            return found;
        }
    }
    return nullptr;
}

void ShowCoupon(const GameObject* group, std::int32_t tickets, bool shown) {
    GameObject* coupon = CouponOf(group);
    if (coupon == nullptr) {
        return;
    }
    if (auto* text = coupon->GetComponentInChildren<Text>(true)) {
        text->SetText(fmt::format("<sprite=0> {0}", tickets));
    }
    SetShown(coupon, shown);
}

}  // namespace

// The fraction is cut off, not rounded: 125.9 becomes 125 and reads "02:05". A negative time gives
// negative parts, which the max turns into "00:00".
std::string SpecialItemProgressScreensView::Clock(float seconds) {
    const auto whole = static_cast<std::int64_t>(std::trunc(seconds));
    const auto minutes = std::max<std::int64_t>(0, (whole / 60) % 60);
    const auto rest = std::max<std::int64_t>(0, whole % 60);
    return fmt::format("{0:02}:{1:02}", minutes, rest);
}

// The layout children are resolved first because SetPlaneReady works on airplaneRoot. The plane
// then counts as ready until a remaining time is reported, and stays so while no airport is built.
void SpecialItemProgressScreensView::Awake() {
    BaseMVCScreenView::Awake();
    canvas_ = GetComponent<CanvasGroup>();
    // Of the three layouts the template offers, the third holds the plane, nuke and supply groups.
    GameObject* self = gameObject();
    SetShown(ChildOf(self, 0), false);
    SetShown(ChildOf(self, 1), false);
    if (GameObject* layout = ChildOf(self, 2)) {
        SetShown(layout, true);
        airplaneRoot = ChildOf(layout, 0);
        nukeRoot = ChildOf(layout, 1);
        dropBoxRoot = ChildOf(layout, 2);
    }
    if (airplaneRoot) {
        planeGroup_ = airplaneRoot->GetComponent<CanvasGroup>();
    }
    SetPlaneReady(true);
}

// Common gate for the clicks: nothing is raised while clicking is disabled, the bar is not
// visible, or no callback is set.
void SpecialItemProgressScreensView::Raise(const std::function<void()>& action) const {
    if (disableClicking || !IsVisible() || !action) {
        return;
    }
    action();
}

// SetPlaneButtonsShown hides the group by alpha and leaves it active, so the click has to be
// refused here while alpha is 0. Without a CanvasGroup the click goes through.
void SpecialItemProgressScreensView::PlaneReadyClick() {
    if (!planeGroup_ || planeGroup_->alpha() != 0.0f) {
        Raise(OnReadyPlaneClick);
    }
}

void SpecialItemProgressScreensView::PlaneRewardedClick() {
    if (!planeGroup_ || planeGroup_->alpha() != 0.0f) {
        Raise(OnRewardedPlaneClick);
    }
}

void SpecialItemProgressScreensView::SetPlaneButtonsShown(bool shown) {
    if (planeGroup_) {
        planeGroup_->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

// Ready means the silo has recharged or a free nuke is owned. Child 0 of the group is the waiting
// face and child 1 the ready face; inside the ready face, child 0 shows with no owned nukes and
// child 1 with some.
void SpecialItemProgressScreensView::SetNukeCounts(std::int32_t owned, float secondsToFire) {
    hasSetNukeReady_ = secondsToFire <= 0.0f || owned > 0;
    const GameObject* nuke = nukeRoot.get();
    SetShown(ChildOf(nuke, 0), !hasSetNukeReady_);
    GameObject* ready = ChildOf(nuke, 1);
    SetShown(ready, hasSetNukeReady_);
    SetShown(ChildOf(ready, 0), owned == 0);
    SetShown(ChildOf(ready, 1), owned > 0);
    remainingTimeToNuke_ = std::trunc(secondsToFire);
    if (nukeRemainingTimer) {
        nukeRemainingTimer->SetText(Clock(secondsToFire));
    }
    if (freeNukeCount) {
        // A recharged silo adds one shot to the owned ones: owned 2 shows 3 at 0 seconds, but 2
        // while 12 seconds remain.
        freeNukeCount->SetText(std::to_string(secondsToFire <= 0.0f ? owned + 1 : owned));
    }
}

void SpecialItemProgressScreensView::SetPlaneRemainingTime(std::int32_t seconds) {
    remainingTimeToPlane_ = static_cast<float>(seconds);
    // Called every frame, so the faces are switched just when readiness changes.
    if (const bool ready = seconds == 0; ready != hasPlaneReady_) {
        SetPlaneReady(ready);
    }
}

void SpecialItemProgressScreensView::SetPlaneReady(bool ready) {
    hasPlaneReady_ = ready;
    SetShown(ChildOf(airplaneRoot.get(), 0), !ready);
    SetShown(ChildOf(airplaneRoot.get(), 1), ready);
}

void SpecialItemProgressScreensView::SetFreePlaneCount(std::int32_t count) {
    GameObject* ready = ChildOf(airplaneRoot.get(), 1);
    SetShown(ChildOf(ready, 0), count == 0);
    SetShown(ChildOf(ready, 1), count != 0);
    if (freePlaneCount) {
        freePlaneCount->SetText(std::to_string(count));
    }
}

// An owned supply drop or magnet is used before a coupon, so its coupon tag stays hidden.
void SpecialItemProgressScreensView::SetButtons() {
    const bool tickets = videoTickets != 0;
    // Nuke and plane tags depend on the tickets alone. With 3 tickets, 1 magnet and 0 supply
    // drops, the supply drop shows its tag, while the magnet shows magnetFree instead.
    ShowCoupon(nukeRoot.get(), videoTickets, tickets);
    ShowCoupon(airplaneRoot.get(), videoTickets, tickets);
    ShowCoupon(dropBoxRoot.get(), videoTickets, supplyDrops <= 0 && tickets);
    ShowCoupon(magnetRoot.get(), videoTickets, magnets <= 0 && tickets);
    SetShown(magnetFree.get(), magnets > 0);
    SetShown(dropBoxFree.get(), supplyDrops > 0);
    if (magnetCount) {
        magnetCount->SetText(std::to_string(magnets));
    }
    if (dropBoxCount) {
        dropBoxCount->SetText(std::to_string(supplyDrops));
    }
}

// A null detector is valid: the magnet shows as not extended and its timer text is left alone.
// State and timer are written at once, because LateUpdate reacts only to later changes.
void SpecialItemProgressScreensView::TempSetMagnetCurrencyDetector(MagnetCurrencyDetector* detector) {
    magnetDetector_ = detector;
    lastIsExtended_ = detector != nullptr && detector->isExtended;
    ShowMagnetState(lastIsExtended_);
    WriteMagnetTimer();
}

void SpecialItemProgressScreensView::ShowMagnetState(bool extended) {
    SetShown(ChildOf(magnetRoot.get(), 1), !extended);
    SetShown(ChildOf(magnetRoot.get(), 2), extended);
}

void SpecialItemProgressScreensView::WriteMagnetTimer() {
    if (!magnetTimer || !magnetDetector_) {
        return;
    }
    const auto m = static_cast<std::int64_t>(std::trunc(magnetDetector_->remainingTime()));
    magnetTimer->SetText(fmt::format("{0:02}:{1:02}", std::max<std::int64_t>(0, m / 60),
                                     std::max<std::int64_t>(0, m % 60)));
}

void SpecialItemProgressScreensView::LateUpdate() {
    // While extended, the text is rewritten about once a second. A flip of the detector's flag is
    // handled below without waiting for that mark.
    if (lastIsExtended_ && Time::time() > nextMagnetUpdateTime_) {
        nextMagnetUpdateTime_ = Time::time() + 1.0f;
        WriteMagnetTimer();
    }
    if (magnetDetector_ && magnetDetector_->isExtended != lastIsExtended_) {
        lastIsExtended_ = magnetDetector_->isExtended;
        ShowMagnetState(lastIsExtended_);
        WriteMagnetTimer();
    }
    if (afterFrame) {
        afterFrame();
    }
}

void SpecialItemProgressScreensView::Update() { Slide(); }

// Nothing moves and the offer timer stands still while the bar is hidden.
void SpecialItemProgressScreensView::Slide() {
    // The first Update records where the groups stand and moves them 400 along negative x, so they
    // start hidden. The exchange makes this happen once; a second pass would take the hidden place
    // for the shown one.
    if (!std::exchange(slidePlaced_, true)) {
        if (nukeRoot) {
            nukeShown_ = nukeRoot->transform()->position();
            nukeRoot->transform()->SetPosition(nukeShown_ - Vector3(kHiddenOffset, 0.0f, 0.0f));
        }
        if (airplaneRoot) {
            planeShown_ = airplaneRoot->transform()->position();
            airplaneRoot->transform()->SetPosition(planeShown_ - Vector3(kHiddenOffset, 0.0f, 0.0f));
        }
        return;
    }
    if (canvas_ && canvas_->alpha() == 0.0f) {
        return;
    }
    // One screen width per second: at a width of 1080 and a frame of 1/60 s the step is 18.
    const float step = Time::deltaTime() * static_cast<float>(Screen::width());
    const Vector3 hidden(kHiddenOffset, 0.0f, 0.0f);
    MoveGroup(nukeRoot.get(), hasSetNukeReady_ || nukeOffer_ ? nukeShown_ : nukeShown_ - hidden, step);
    MoveGroup(airplaneRoot.get(), hasPlaneReady_ || planeOffer_ ? planeShown_ : planeShown_ - hidden,
              step);
    if (nukeOffer_ && nukeRewardedTimerFill) {
        // The fill runs from 1 down to 0 over the offer; with 5 of 20 seconds left it is 0.25.
        nukeRewardedTimerFill->SetFillAmount(decisionTimer_ / kOfferSeconds);
    }
    if (planeOffer_ && planeRewardedTimerFill) {
        planeRewardedTimerFill->SetFillAmount(decisionTimer_ / kOfferSeconds);
    }
    decisionTimer_ -= Time::deltaTime();
    // If no offer can be made, the timer stays at or below 0 and the choice is tried again on each
    // visible frame.
    if (decisionTimer_ <= 0.0f) {
        DecideOffer();
    }
}

void SpecialItemProgressScreensView::MoveGroup(GameObject* group, const Vector3& target,
                                               float step) const {
    if (group == nullptr) {
        return;
    }
    Transform* t = group->transform();
    const Vector3 at = t->position();
    const Vector3 toTarget = target - at;
    const float distance = toTarget.magnitude();
    // A group within 10 of its target counts as arrived and may rest slightly short. The check
    // also keeps the divisor below from being zero.
    if (distance <= kArrivedWithin) {
        return;
    }
    // Capping the step at the distance prevents overshoot: 400 away with a step of 18 covers
    // 18/400 of the way, and 12 away lands on the target.
    t->SetPosition(at + toTarget * (std::min(step, distance) / distance));
}

// While both recharge, the nuke and plane offers take turns; an offer is made only when the
// item's own wait is longer than 35 s.
void SpecialItemProgressScreensView::DecideOffer() {
    const auto offerNuke = [this] {
        nukeOffer_ = true;
        decisionTimer_ = kOfferSeconds;
        lastOffer_ = Offer::Nuke;
    };
    const auto offerPlane = [this] {
        planeOffer_ = true;
        decisionTimer_ = kOfferSeconds;
        lastOffer_ = Offer::Plane;
    };
    const bool nukeWaitsLong = remainingTimeToNuke_ > kOfferAfterWaitOf;
    const bool planeWaitsLong = remainingTimeToPlane_ > kOfferAfterWaitOf;
    if (nukeOffer_ || planeOffer_) {
        // A running offer has ended. lastOffer_ keeps its value through the 15 second pause, since
        // the turn taking below reads it.
        nukeOffer_ = planeOffer_ = false;
        decisionTimer_ = kBetweenOffersSeconds;
    } else if (hasPlaneReady_ && !hasSetNukeReady_) {
        if (nukeWaitsLong) {
            offerNuke();
        }
    } else if (hasSetNukeReady_ && !hasPlaneReady_) {
        if (planeWaitsLong) {
            offerPlane();
        }
    } else if (!hasSetNukeReady_ && !hasPlaneReady_) {
        // With both waits long and lastOffer_ still None, the plane comes first, then the nuke,
        // then the plane again. If the nuke's wait is 35 or less, the plane may repeat; the nuke
        // is not offered twice running here. The last case serves a first offer when the plane's
        // wait is too short.
        if (lastOffer_ == Offer::Plane && nukeWaitsLong) {
            offerNuke();
        } else if (planeWaitsLong) {
            offerPlane();
        } else if (lastOffer_ != Offer::Nuke && nukeWaitsLong) {
            offerNuke();
        }
    }
}

// The starting state is pushed before Subscribe, so later signals change a view that is already
// filled. The two buildings are looked up once and may be null, which the uses below check for.
void SpecialItemProgressScreensMediator::OnRegister() {
    BaseMVCScreenMediator::OnRegister();
    registered_ = true;
    HookClicks();
    airport_ = std::dynamic_pointer_cast<AirportHqBuildingVo>(
        runtimeHqModel->GetBuildingByType(BuildingType::AIRPORT_BUILDING));
    silo_ = std::dynamic_pointer_cast<NukeBuildingVo>(
        runtimeHqModel->GetBuildingByType(BuildingType::NUKE_BUILDING));
    if (TentLevel() <= 0) {
        AddVisibilityEvent("FirstTent");
    } else {
        view->Show();
    }
    ShowGroups();
    // Without a silo, 1 second is passed: 0 would read as ready, and 1 is too short for an offer.
    view->SetNukeCounts(iapModel->GetFreeNukeCount(), silo_ ? silo_->remainingTimeToNextFire : 1.0f);
    view->SetFreePlaneCount(iapModel->GetFreePlaneCount());
    view->videoTickets = iapModel->GetVideoCouponCount();
    view->supplyDrops = iapModel->GetSupplyDrops();
    view->magnets = iapModel->GetMagnets();
    view->SetButtons();
    MagnetCurrencyDetector* detector = nullptr;
    if (const auto player = runtimeUnitModel->GetPlayer(); player && player->gameObjectRef) {
        detector = player->gameObjectRef->GetComponentInChildren<MagnetCurrencyDetector>(true);
    }
    view->TempSetMagnetCurrencyDetector(detector);
    if (!SectionStillFights()) {
        AddVisibilityEvent("AllEnemiesDead");
    }
    view->afterFrame = [this] { AfterFrame(); };
    Subscribe(true);
}

// Undoes OnRegister. The exchange stops a second call, or one without a registration, before the
// signals are touched. The delayed call and the callbacks capture this mediator, so they must be
// gone before it is.
void SpecialItemProgressScreensMediator::OnRemove() {
    BaseMVCScreenMediator::OnRemove();
    if (!std::exchange(registered_, false)) {
        return;
    }
    nukeShowAgain_.Kill();
    Subscribe(false);
    view->afterFrame = nullptr;
    view->OnRewardedPlaneClick = view->OnReadyPlaneClick = nullptr;
    view->OnRewardedNukeClick = view->OnReadyNukeClick = nullptr;
    view->OnDropBoxRewardedClick = view->OnMagnetRewardedClick = nullptr;
}

// Every button asks only while the section still has a living combat enemy.
void SpecialItemProgressScreensMediator::HookClicks() {
    // The returned closure refers to the signal inside gameplaySignals and holds no copy, so that
    // object must outlive the callbacks. The fight is tested at click time, not when hooked.
    const auto send = [this](Signal<>& signal) {
        return [this, &signal] {
            if (SectionStillFights()) {
                signal.Dispatch();
            }
        };
    };
    GameplaySignals& g = *gameplaySignals;
    view->OnReadyNukeClick = send(g.OnNukeUIReadyClick);
    view->OnRewardedNukeClick = send(g.RewardedRearmNuke);
    view->OnReadyPlaneClick = send(g.OnPlaneUIReadyClick);
    view->OnRewardedPlaneClick = send(g.RewardedRepairRearmPlane);
    view->OnDropBoxRewardedClick = send(g.RewardedDropBox);
    view->OnMagnetRewardedClick = send(g.RewardedMagnet);
}

void SpecialItemProgressScreensMediator::Subscribe(bool on) {
    using M = SpecialItemProgressScreensMediator;
    // One list serves adding and removing, so a new handler needs one line below and gets its
    // removal with it.
    const auto hook = [this, on](auto& signal, auto method) {
        if (on) {
            signal.AddListener(this, method);
        } else {
            signal.RemoveListener(this, method);
        }
    };
    GameplaySignals& g = *gameplaySignals;
    ModelSignals& m = *modelSignals;
    MountSignals& mounts = *mountSignals;
    hook(m.OnHqBuildingLevelUpdated, &M::OnHqBuildingLevelUpdated);
    hook(g.OnNukeFired, &M::OnNukeFired);
    hook(g.OnNukeExploded, &M::OnNukeExploded);
    hook(g.OnHqTransferAnimStarted, &M::OnHqTransferAnimStarted);
    hook(g.OnHqTransferAnimEnded, &M::OnHqTransferAnimEnded);
    hook(g.SetAllowPlayerControl, &M::OnAllowPlayerControl);
    hook(g.OnAllEnemyUnitsAreDead, &M::OnAllEnemyUnitsAreDead);
    hook(mounts.OnAttachCurrentPlayerMount, &M::OnMountAttached);
    hook(mounts.OnDetachCurrentPlayerMount, &M::OnMountDetached);
    hook(mounts.OnMinigunAttachToPlayer, &M::OnMinigunAttached);
    hook(mounts.OnMinigunMountKilled, &M::OnMinigunKilled);
    hook(m.OnFreePlaneConsumableChanged, &M::OnFreePlanes);
    hook(m.OnVideoCouponConsumableChanged, &M::OnVideoCoupons);
    hook(m.OnMagnetConsumableChanged, &M::OnMagnets);
    hook(m.OnSupplyDropConsumableChanged, &M::OnSupplyDrops);
}

// Level 0 means not built, and that group is hidden. Supply drop and magnet need a tent above
// level 0 and a level index of at least 3.
void SpecialItemProgressScreensMediator::ShowGroups() {
    SetShown(view->nukeRoot.get(), silo_ && silo_->buildingStatsVo.buildingLevel != 0);
    SetShown(view->airplaneRoot.get(), airport_ && airport_->buildingStatsVo.buildingLevel != 0);
    const bool helpers = TentLevel() > 0 && playerModel->currentLevelIndex() > 2;
    SetShown(view->dropBoxRoot.get(), helpers);
    SetShown(view->magnetRoot.get(), helpers);
}

void SpecialItemProgressScreensMediator::AfterFrame() {
    if (airport_ && airport_->buildingStatsVo.buildingLevel != 0) {
        // The cast drops the fraction, so the plane counts as ready within the final second: 0.6
        // becomes 0.
        view->SetPlaneRemainingTime(static_cast<std::int32_t>(airport_->planeRemainingTimeToRepair));
    }
    if (silo_ && silo_->buildingStatsVo.buildingLevel != 0) {
        view->SetNukeCounts(iapModel->GetFreeNukeCount(), silo_->remainingTimeToNextFire);
    }
}

// No level data counts as no fight, so clicks are ignored and registration hides the bar.
bool SpecialItemProgressScreensMediator::SectionStillFights() const {
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    return level != nullptr && !level->allEnemyUnitsAreDead();
}

std::int32_t SpecialItemProgressScreensMediator::TentLevel() const {
    const auto tent = runtimeHqModel->GetBuildingByType(BuildingType::TENT);
    return tent ? tent->buildingStatsVo.buildingLevel : 1;  // no tent (a boss level): built
}

void SpecialItemProgressScreensMediator::OnHqBuildingLevelUpdated(
    const std::shared_ptr<HqBuildingVo>& building) {
    if (!building) {
        return;
    }
    switch (building->buildingType) {
        case BuildingType::NUKE_BUILDING:
            SetShown(view->nukeRoot.get(), true);
            break;
        case BuildingType::AIRPORT_BUILDING:
            SetShown(view->airplaneRoot.get(), true);
            break;
        case BuildingType::TENT: {
            // Lifts the hold set in OnRegister, then applies the same test as ShowGroups, using
            // the level of the building that came with the signal.
            RemoveVisibilityEvent("FirstTent");
            const bool helpers =
                playerModel->currentLevelIndex() > 2 && building->buildingStatsVo.buildingLevel > 0;
            SetShown(view->dropBoxRoot.get(), helpers);
            SetShown(view->magnetRoot.get(), helpers);
            break;
        }
        default:
            break;
    }
}

// OnNukeFired added the Nuke event; it is lifted 6.5 seconds after the latest explosion. Killing
// the earlier call restarts the wait: blasts at 0 and 4 seconds lift it at 10.5.
void SpecialItemProgressScreensMediator::OnNukeExploded() {
    nukeShowAgain_.Kill();
    nukeShowAgain_ = Tweens::DelayedCall(
        kNukeHiddenAfterExplosion, [this] { RemoveVisibilityEvent("Nuke"); }, true);
}

// This is the one place in the class that lifts AllEnemiesDead, so the bar stays away from the
// last kill until the transfer ends.
void SpecialItemProgressScreensMediator::OnHqTransferAnimEnded() {
    RemoveVisibilityEvent("HqTransferAnim");
    RemoveVisibilityEvent("AllEnemiesDead");
}

// A plane mount hides the whole bar; a mech takes away just the plane group, by alpha.
// OnMountDetached must mirror both cases, or the bar or the group stays hidden. Other mount types
// change nothing.
void SpecialItemProgressScreensMediator::OnMountAttached(const Ref<BaseMount>& mount) {
    if (!mount) {
        return;
    }
    if (mount->mountType == MountType::PLANE) {
        AddVisibilityEvent("Plane");
    } else if (mount->mountType == MountType::MECH) {
        view->SetPlaneButtonsShown(false);
    }
}

void SpecialItemProgressScreensMediator::OnMountDetached(const Ref<BaseMount>& mount) {
    if (!mount) {
        return;
    }
    if (mount->mountType == MountType::PLANE) {
        RemoveVisibilityEvent("Plane");
    } else if (mount->mountType == MountType::MECH) {
        view->SetPlaneButtonsShown(true);
    }
}

// The field is stored first, because SetButtons reads it. One changed count refreshes all four
// groups.
void SpecialItemProgressScreensMediator::OnVideoCoupons(std::int32_t count) {
    view->videoTickets = count;
    view->SetButtons();
}

void SpecialItemProgressScreensMediator::OnMagnets(std::int32_t count) {
    view->magnets = count;
    view->SetButtons();
}

void SpecialItemProgressScreensMediator::OnSupplyDrops(std::int32_t count) {
    view->supplyDrops = count;
    view->SetButtons();
}

}  // namespace sv
