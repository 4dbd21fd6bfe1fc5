/*
 * Tests the offer rule at the start of a combat and holds the command with Retain while a
 * coroutine waits. The fight is then tested again, and Release follows whether or not the pop-up
 * opened.
 */
#include "game/gameplay/rewarded/ShowAirSupportRewardedScreenCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

bool ShowAirSupportRewardedScreenCommand::IsOfferDue(int levelIndex, int combatCount) {
    if (levelIndex <= 1) {
        return false;
    }
    const bool everyThird = combatCount > 0 && combatCount % 3 == 0;
    if (levelIndex == 2) {
        // Level index 2 gets offers at combats 2, 6, 9 and 12: a count of 3 divides by three but
        // is below 4.
        return combatCount == 2 || (combatCount >= 4 && everyThird);
    }
    return everyThird;
}

void ShowAirSupportRewardedScreenCommand::Execute() {
    if (!IsOfferDue(playerModel->currentLevelIndex(), runtimeLevelDataModel->runtimeLevelDataVo()->combatCount)) {
        return;
    }
    Retain();
    wait_ = updateProvider->StartCoroutine(OfferLater());
}

Routine ShowAirSupportRewardedScreenCommand::OfferLater() {
    co_await WaitForSecondsRealtime(kOfferAfter);
    if (!runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead()) {
        ScreenSignalsExt::Open(*screenSignals, GameScreens::AirSupportRequest);
    }
    Release();
}

}  // namespace sv
