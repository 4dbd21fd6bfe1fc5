/*
 * Holds the steps of a quick break as static functions without state of their own. The countdown
 * is a routine that reports through a shared result, so its caller reads the answer only once the
 * routine has finished. Spilling, opening and counting run at once, apart from the crate's delayed
 * removal.
 */
#include "game/gameplay/zones/QuickBreakSteps.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/ScreenVisibility.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "game/entities/buildings/DropBox.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace sv {

// Both pointers are taken by value, so the suspended routine keeps the signals and the result
// alive itself.
Routine QuickBreakSteps::Countdown(std::shared_ptr<ScreenSignals> screens, bool skippable,
                                   bool realTime, std::shared_ptr<IncomingAdState> result) {
    // Looked at only on entry: a level won during the countdown does not shorten it.
    if (ScreenVisibility::levelCompletedVisible) {
        *result = IncomingAdState::TimeDone;
        co_return;
    }
    if (skippable) {
        // Shared with the window, whose answer ends the wait once State leaves None.
        const auto status = std::make_shared<IncomingAdStatus>(kCountdown);
        ScreenSignalsExt::Open(*screens, GameScreens::IncomingAd, status);
        // Named: g++ 12 destroys an owning temporary in a co_await operand twice.
        const auto unanswered = [status] { return status->State == IncomingAdState::None; };
        const WaitWhile answered(unanswered);
        co_await answered;
        *result = status->State;
        co_return;
    }
    ScreenSignalsExt::Open(*screens, GameScreens::AdBreak);
    if (realTime) {
        co_await WaitForSecondsRealtime(kAdBreakSeconds);
    } else {
        co_await WaitForSeconds(kAdBreakSeconds);
    }
    ScreenSignalsExt::Clear(*screens, GameScreens::AdBreak);
    *result = IncomingAdState::TimeDone;
}

void QuickBreakSteps::SpillTags(GameplaySignals& gameplay, IRandom& random, const Vector3& at) {
    for (int i = 0; i < kLootTags; ++i) {
        // The flat offset's y goes to world z: a crate at (10, 0, 5) with offset (0.5, -0.5) drops
        // a tag at (10.5, 0, 4.5).
        const Vector2 offset = random.insideUnitCircle();
        gameplay.SpawnDeadUnitCurrency.Dispatch(DeadUnitCurrencySpawnArgs{
            0.0f, Vector3(at.x + offset.x, at.y, at.z + offset.y), Quaternion::identity(),
            PoolKey::DogTag, CurrencyType::DOG_TAG_GREY});
    }
}

void QuickBreakSteps::LootAndOpen(GameplaySignals& gameplay, IRandom& random, DropBox& box) {
    SpillTags(gameplay, random, box.transform()->position());
    OpenAndRemove(box);
}

void QuickBreakSteps::OpenAndRemove(DropBox& box) {
    box.MakeOpen();
    // Captures a Ref instead of the box, as the object may be gone before the delay ends.
    Tweens::DelayedCall(kDestroyAfter, [object = Ref<GameObject>(box.gameObject())] {
        if (object) {
            Object::Destroy(object);
        }
    });
}

void QuickBreakSteps::Count(IPlayerModel& player, AbTestService& abTests, AdSignals& ads) {
    // Level indices 0 and 1 skip this counter only; the A/B count and the signal still follow.
    if (player.currentLevelIndex() >= kCountedFromLevel) {
        ++InterstitialFlowState::interstitialCounter;
    }
    abTests.CountQuickBreak();
    ads.OnInterShown.Dispatch();
}

}  // namespace sv
