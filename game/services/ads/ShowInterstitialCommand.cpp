/*
 * Decides whether a quick break may happen now and runs the variant the A/B test names. Execute
 * checks the trigger and the cap on breaks, then either shows an interstitial straight away or
 * starts a coroutine that strings together waits, a box, a countdown or an ad. The coroutines are
 * static and work from a shared Run, so they don't depend on the command being alive.
 * InterstitialFlowState carries the routine mark, the touch boxes and the block time from one
 * command to the next. A request must end up Finished: FinishRequest does it when no coroutine
 * starts, RoutineEnd when one does.
 */
#include "game/services/ads/ShowInterstitialCommand.h"

#include <optional>
#include <utility>

#include "game/data/meta/MiniShopStatus.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/ScreenVisibility.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/buildings/DropBox.h"
#include "game/entities/managers/CameraManagerView.h"
#include "game/gameplay/zones/QuickBreakSteps.h"
#include "game/meta/shop/MiniShopKeys.h"
#include "game/services/frontends/AbTestKeys.h"
#include "game/services/frontends/AdManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"

namespace sv {

// What a routine keeps of its command: the command is gone long before the routine ends.
struct ShowInterstitialCommand::Run {
    std::shared_ptr<ScreenSignals> screens;
    std::shared_ptr<AdSignals> ads;
    std::shared_ptr<IPlayerModel> player;
    std::shared_ptr<IUpdateProvider> updates;
    std::shared_ptr<IIAPModel> iap;
    std::shared_ptr<IPrefabModel> prefabs;
    std::shared_ptr<IRuntimeUnitModel> units;
    std::shared_ptr<CameraSignals> camera;
    std::shared_ptr<GameplaySignals> gameplay;
    std::shared_ptr<ITutorialModel> tutorials;
    std::shared_ptr<AbTestService> abTests;
    std::shared_ptr<IRandom> random;
    std::shared_ptr<InterstitialRequest> request;

    bool TutorialAllows() const {
        return abTests->CanShowInterInTutorial() || !tutorials->IsTutorialsActive();
    }
};

namespace {

// Whatever ends a routine (its own end, or its level's removal destroying it mid-wait): the
// game runs again, the routine mark is down and the timed check goes on.
class RoutineEnd {
public:
    // Made first in a routine, so that its destructor covers each co_return as well as the
    // destruction of a suspended frame. The request may be null, as it is for the end-of-fight
    // break.
    explicit RoutineEnd(std::shared_ptr<InterstitialRequest> request)
        : request_(std::move(request)) {}
    // A copy would release the pause and finish the request when it died, while the routine was
    // still running.
    RoutineEnd(const RoutineEnd&) = delete;
    RoutineEnd& operator=(const RoutineEnd&) = delete;
    ~RoutineEnd() {
        GamePause::Release(QuickBreakSteps::kPauseHold);
        InterstitialFlowState::adRoutineActive = false;
        if (request_) {
            request_->Finished = true;
        }
    }

private:
    std::shared_ptr<InterstitialRequest> request_;
};

bool IsType(StringHash type, const char* value) { return type == StringHash(value); }

// Tries eight compass directions around pos and returns the first unblocked point that accept
// takes. Step 0 is forward and step 2 is turned 90 degrees, so its point lies 5 units to that
// side.
template <class Accept>
Vector3 SearchAround(const Vector3& pos, Accept accept) {
    const int mask = LayerMask::GetMask({"PlayerCollision"});
    // Only the ray is raised by half a unit; the returned point keeps the height of pos.
    const Vector3 origin = pos + Vector3::up() * 0.5f;
    std::optional<Vector3> lastFree;
    for (int step = 0; step < 8; ++step) {
        const Vector3 direction =
            (Quaternion::AngleAxis(45.0f * static_cast<float>(step), Vector3::up()) *
             Vector3::forward())
                .normalized();
        if (Physics::Raycast(origin, direction, ShowInterstitialCommand::kSearchDistance, mask)) {
            continue;
        }
        const Vector3 point = pos + direction * ShowInterstitialCommand::kSearchDistance;
        if (accept(point)) {
            return point;
        }
        // Remembered for the case where accept refuses every unblocked point: if only steps 1 and
        // 4 are unblocked and both are refused, step 4 is returned. With all eight blocked it
        // stays empty and pos is used.
        lastFree = point;
    }
    return lastFree.value_or(pos);
}

}  // namespace

// The command may serve a timed request or the end of a fight, and a null request tells them
// apart. Returning early under the time trigger needs no FinishRequest, because there is no
// request to finish.
void ShowInterstitialCommand::Execute() {
    // Under the time trigger the end-of-fight path stays idle.
    if (abTestService->InterstitialTrigger() == StringHash(AbTestKeys::TIME) && !request) {
        return;
    }
    const int max = abTestService->MaxQuickBreakCount();
    // A maximum of -1 means no cap. With a maximum of 3, the break is refused once the count has
    // reached 3.
    if (max != -1 && abTestService->QuickBreakCount() >= max) {
        FinishRequest();
        return;
    }
    const StringHash type = abTestService->QuickBreakType();
    if (IsType(type, AbTestKeys::SHOW_INSTANTLY)) {
        ShowInterVariant_0();
    } else if (IsType(type, AbTestKeys::SHOW_QUICK_BREAK)) {
        ShowInterVariant_AdRoutine(AdRoutineType::None);
    } else if (IsType(type, AbTestKeys::SHOW_WHEN_BOX_TOUCHED)) {
        ShowInterVariant_3();
    } else if (IsType(type, AbTestKeys::SHOW_QUICK_BREAK_BOX_AFTER)) {
        ShowInterVariant_AdRoutine(AdRoutineType::JustBox);
    } else if (IsType(type, AbTestKeys::DISABLED)) {
        FinishRequest();
    } else {
        // The box routine is also the fallback for a type that matches none of the keys above.
        ShowInterVariant_AdRoutine(AdRoutineType::BoxRoutine);
    }
}

void ShowInterstitialCommand::FinishRequest() {
    if (request) {
        request->Finished = true;
    }
}

bool ShowInterstitialCommand::GateHolds() const {
    // The block ends exactly at the stored time: with 14 stored, 13.9 is refused and 14.0 goes on
    // to the ad rules.
    return Time::time() >= InterstitialFlowState::tempDisableAdsTime && adService->ShouldShowInter();
}

std::shared_ptr<ShowInterstitialCommand::Run> ShowInterstitialCommand::MakeRun() const {
    // The values are matched to Run's fields by position. A field added at the end of Run and left
    // out here would be empty in the routines.
    return std::make_shared<Run>(Run{screenSignals.get(), adSignals.get(), playerModel.get(),
                                     updateProvider.get(), iapModel.get(), prefabModel.get(),
                                     runtimeUnitModel.get(), cameraSignals.get(),
                                     gameplaySignals.get(), tutorialModel.get(),
                                     abTestService.get(), random.get(), request});
}

void ShowInterstitialCommand::ShowInterVariant_0() {
    // The order matters: the display call has the side effect of showing the ad, so it comes last
    // and is reached only when the gate holds and no level-completed window is up.
    if (GateHolds() && !ScreenVisibility::levelCompletedVisible &&
        AdManager::DisplayInterstitialForce(kPlacement, {})) {
        if (playerModel->currentLevelIndex() >= QuickBreakSteps::kCountedFromLevel) {
            ++s_interstetialCounter;
        }
        // When the counter goes from 2 to 3, 3 % 3 is 0 and the shop opens. The test for 0 keeps
        // it shut before the first counted break. Nothing here waits for the ad to close, since
        // the display call was given no callback.
        if (s_interstetialCounter != 0 && s_interstetialCounter % kMiniShopEvery == 0 &&
            !ScreenVisibility::starterPackVisible) {
            ScreenSignalsExt::Open(*screenSignals, UniversalScreens::MiniShop,
                                   std::make_shared<MiniShopStatus>(MiniShopKeys::REMOVE_ADS_OFFERS,
                                                                    /*closeAfterPurchase=*/false));
        }
        abTestService->CountQuickBreak();
        adSignals->OnInterShown.Dispatch();
    }
    FinishRequest();
}

void ShowInterstitialCommand::ShowInterVariant_AdRoutine(AdRoutineType type) {
    const bool tutorialAllows =
        abTestService->CanShowInterInTutorial() || !tutorialModel->IsTutorialsActive();
    if (_isAdRoutineActive || !tutorialAllows || !GateHolds()) {
        FinishRequest();
        return;
    }
    // Raised before the start: a routine that ended inside StartCoroutine would lower the mark
    // first, and raising it afterwards would leave it up and block later breaks.
    _isAdRoutineActive = true;
    // A provider that takes no routine ends it at once, and its end finishes the request.
    updateProvider->StartCoroutine(AdRoutine(MakeRun(), type));
}

void ShowInterstitialCommand::ShowInterVariant_3() {
    if (!GateHolds()) {
        FinishRequest();
        return;
    }
    updateProvider->StartCoroutine(AbVariant3SpawnBoxRoutine(MakeRun()));
}

Vector3 ShowInterstitialCommand::FindEmptyPositionNear(const Vector3& pos) {
    return SearchAround(pos, [](const Vector3&) { return true; });
}

Vector3 ShowInterstitialCommand::FindEmptyPositionNear_Boxes(const Vector3& pos) {
    return SearchAround(pos, [](const Vector3& point) {
        for (const Ref<GameObject>& box : _abVariant3Boxes) {
            // A Ref whose box is gone tests false and takes up no space.
            if (box && Vector3::Distance(box->transform()->position(), point) < kBoxSpacing) {
                return false;
            }
        }
        return true;
    });
}

Vector3 ShowInterstitialCommand::PlayerPosition(Run& run) {
    const auto player = run.units->GetPlayer();
    if (player && player->gameObjectRef) {
        return player->gameObjectRef->transform()->position();
    }
    // Without a player object the search for a drop point starts from a default Vector3.
    return Vector3();
}

Ref<DropBox> ShowInterstitialCommand::SpawnBox(Run& run, const Vector3& at) {
    const DropBox* prefab = run.prefabs->FindPrefabOfType<DropBox>();
    if (prefab == nullptr) {
        return {};
    }
    GameObject* object = Object::Instantiate(prefab->gameObject(), at, Quaternion::identity());
    auto* box = object->GetComponent<DropBox>();
    if (box != nullptr) {
        box->DropAnimation();
    }
    // The Ref is also empty when the copy has no DropBox component, so callers test it before use.
    return Ref<DropBox>(box);
}

// Runs one break from start to finish. BoxRoutine drops a box and shows it before the countdown,
// JustBox drops one after the ad, and None has no box. The ways out that skip the ad for a missing
// box, a completed level or a refused display also skip the count.
Routine ShowInterstitialCommand::AdRoutine(std::shared_ptr<Run> run, AdRoutineType type) {
    const RoutineEnd end(run->request);
    // Shared with the countdown, which leaves its outcome here for the check on a bought-off
    // break.
    const auto result = std::make_shared<IncomingAdState>(IncomingAdState::None);
    const bool skippable = run->abTests->SkippableBreak() == StringHash(AbTestKeys::ACTIVE);
    if (type == AdRoutineType::BoxRoutine) {
        const auto clear = std::make_shared<bool>(false);
        const RoutineHandle waited = run->updates->StartCoroutine(WaitForBoxTime(run, clear));
        co_await waited;
        if (!*clear) {
            co_return;
        }
        const Ref<DropBox> box = SpawnBox(*run, FindEmptyPositionNear(PlayerPosition(*run)));
        // An empty Ref counts as landed; otherwise a box that was not made, or was removed while
        // falling, would keep the routine waiting for good. The test after the wait then leaves.
        const auto boxLanded = [box] { return !box || box->hasCompletedDropAnimation; };
        const WaitUntil landed(boxLanded);
        co_await landed;
        if (!box) {
            co_return;
        }
        co_await WaitForSeconds(kBeforePanSeconds);
        // The box can disappear during any wait, so it is tested again after each one. The two
        // waits put the pause 0.65 + 1.2 = 1.85 seconds after the landing.
        if (box) {
            run->camera->PanCloseToObject.Dispatch(Ref<Transform>(box->transform()));
        }
        co_await WaitForSeconds(kPanSeconds);
        if (box) {
            QuickBreakSteps::SpillTags(*run->gameplay, *run->random, box->transform()->position());
        }
        // Held only after the pan and the spilled tags; the countdown is asked to use real time so
        // that it can run during the hold.
        GamePause::Hold(QuickBreakSteps::kPauseHold);
        const RoutineHandle countdown = run->updates->StartCoroutine(
            QuickBreakSteps::Countdown(run->screens, skippable, /*realTime=*/true, result));
        co_await countdown;
        if (DropBox* opened = box.get()) {
            QuickBreakSteps::OpenAndRemove(*opened);
        }
        InterstitialFlowState::adRoutineActive = false;
    } else {
        const RoutineHandle countdown = run->updates->StartCoroutine(
            QuickBreakSteps::Countdown(run->screens, skippable, /*realTime=*/true, result));
        co_await countdown;
    }
    // The level may have been completed during the countdown, and the ad must not cover that
    // window.
    if (ScreenVisibility::levelCompletedVisible) {
        GamePause::Release(QuickBreakSteps::kPauseHold);
        run->camera->SwitchToPlayerCamera.Dispatch();
        co_return;
    }
    // A bought-off break skips the ad but still goes on to the count below.
    if (!QuickBreakSteps::WasBoughtOff(*result)) {
        // The flag is on the heap because the ad's callback may come after this routine has been
        // destroyed with its level.
        const auto closed = std::make_shared<bool>(false);
        if (!AdManager::DisplayInterstitialForce(kPlacement, [closed] { *closed = true; })) {
            GamePause::Release(QuickBreakSteps::kPauseHold);
            run->camera->SwitchToPlayerCamera.Dispatch();
            co_return;
        }
        const auto adClosed = [closed] { return *closed; };
        const WaitUntil closedAd(adClosed);
        co_await closedAd;
    }
    run->camera->SwitchToPlayerCamera.Dispatch();
    // Released here and not left to RoutineEnd, so the game is already running when the break is
    // counted and the later box drops.
    GamePause::Release(QuickBreakSteps::kPauseHold);
    QuickBreakSteps::Count(*run->player, *run->abTests, *run->ads);
    if (type == AdRoutineType::JustBox) {
        // Not awaited: the request finishes now, while the box falls in a routine of its own that
        // shares the Run.
        run->updates->StartCoroutine(DropBoxRoutine(run));
    }
}

// Half a second, no tutorial in the way (unless breaks may come in one) and no camera pan:
// `clear` tells whether a box may drop, no-ads still not owned.
Routine ShowInterstitialCommand::WaitForBoxTime(std::shared_ptr<Run> run, std::shared_ptr<bool> clear) {
    co_await WaitForSeconds(kBoxWaitSeconds);
    if (!run->abTests->CanShowInterInTutorial()) {
        const auto tutorialsOver = [run] { return !run->tutorials->IsTutorialsActive(); };
        const WaitUntil noTutorial(tutorialsOver);
        co_await noTutorial;
    }
    // Leaving early keeps clear at the false its caller gave it, which means no box.
    if (run->iap->HasNoAdsPurchased()) {
        co_return;
    }
    // The wait can last long enough for a purchase, so no-ads is read again after it.
    co_await WaitUntil([] { return !CameraManagerView::IsCameraPanActive; });
    *clear = !run->iap->HasNoAdsPurchased();
}

Routine ShowInterstitialCommand::DropBoxRoutine(std::shared_ptr<Run> run) {
    const Ref<DropBox> box = SpawnBox(*run, FindEmptyPositionNear(PlayerPosition(*run)));
    const auto boxLanded = [box] { return !box || box->hasCompletedDropAnimation; };
    const WaitUntil landed(boxLanded);
    co_await landed;
    // Tested once more, because the wait also ends when the box is gone; then there is nothing to
    // loot.
    if (DropBox* landed = box.get()) {
        QuickBreakSteps::LootAndOpen(*run->gameplay, *run->random, *landed);
    }
}

// Drops a box and shows no ad itself. The request stays open until the box has been opened or
// removed, which holds back the timed check for that long.
Routine ShowInterstitialCommand::AbVariant3SpawnBoxRoutine(std::shared_ptr<Run> run) {
    const RoutineEnd end(run->request);
    // Boxes destroyed since the last run leave empty Refs behind, which would count as a box still
    // standing in the check below.
    std::erase_if(_abVariant3Boxes, [](const Ref<GameObject>& box) { return !box; });
    const auto clear = std::make_shared<bool>(false);
    const RoutineHandle waited = run->updates->StartCoroutine(WaitForBoxTime(run, clear));
    co_await waited;
    // Tested after the wait, with no suspension between here and the box joining the list, so two
    // routines that waited side by side can't both drop one.
    if (!*clear || !_abVariant3Boxes.empty()) {
        co_return;
    }
    const Ref<DropBox> box =
        SpawnBox(*run, FindEmptyPositionNear_Boxes(PlayerPosition(*run)));
    if (!box) {
        co_return;
    }
    _abVariant3Boxes.emplace_back(box->gameObject());
    // A box taken away (a section change) ends the wait as its opening does.
    const auto boxLanded = [box] { return !box || box->hasCompletedDropAnimation; };
    const WaitUntil landed(boxLanded);
    co_await landed;
    const auto boxOpened = [box] { return !box || box->hasCompletedOpen; };
    const WaitUntil opened(boxOpened);
    co_await opened;
}

}  // namespace sv
