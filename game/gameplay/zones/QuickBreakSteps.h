#pragma once

#include <memory>
#include <string_view>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/screens/IncomingAdStatus.h"
#include "game/data/services/AbTestService.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/store/IRandom.h"

namespace sv {

class DropBox;

// The steps every quick break shares, whether the timed check or a touched crate starts it:
// the countdown before the ad, the crate's five grey tags, and the counting after it.
struct QuickBreakSteps {
    static constexpr std::string_view kPauseHold = "QuickBreak";
    static constexpr int kLootTags = 5;
    static constexpr float kDestroyAfter = 1.0f;
    static constexpr float kAdBreakSeconds = 2.0f;
    static constexpr IncomingAdData kCountdown{5, 5};
    // Breaks of the first two levels are not counted as interstitials.
    static constexpr int kCountedFromLevel = 2;

    // The countdown's answer lands in `result`: the skippable window's, or TimeDone after the
    // plain announcement (real or game seconds) or at once over the won level's window.
    static Routine Countdown(std::shared_ptr<ScreenSignals> screens, bool skippable,
                             bool realTime, std::shared_ptr<IncomingAdState> result);
    static bool WasBoughtOff(IncomingAdState state) {
        return state == IncomingAdState::Skipped || state == IncomingAdState::PurchaseSkipped;
    }
    // Five grey tags on the ground around `at`.
    static void SpillTags(GameplaySignals& gameplay, IRandom& random, const Vector3& at);
    // The crate opened, and its object gone a second later.
    static void OpenAndRemove(DropBox& box);
    // The tags, the crate opened, and its object gone a second later.
    static void LootAndOpen(GameplaySignals& gameplay, IRandom& random, DropBox& box);
    // One more break shown (or bought off): the counters and the notice.
    static void Count(IPlayerModel& player, AbTestService& abTests, AdSignals& ads);
};

}  // namespace sv
