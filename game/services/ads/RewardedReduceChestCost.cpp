/*
 * Shortens a stored chest's wait after an earned video and, when that unlocks it, opens it and
 * shows its contents. Without the reward nothing changes.
 */
#include "game/services/ads/RewardedReduceChestCost.h"

#include <vector>

#include "game/data/meta/TimedChestDisplayData.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"

namespace sv {

void RewardedReduceChestCost::Execute() {
    AskForRewarded("timed_chest", "reduce_timed_chest", true, [this](bool rewarded) {
        if (!rewarded) {
            return;
        }
        // True here leads straight to opening the chest. The reward is reported afterwards in
        // either case, since the video was earned even if the chest still waits.
        if (timedChestService->ReduceAdCost(*storageIndex)) {
            OpenUnlockedChest();
        }
        ReportReward("reduce_timed_chest", playerModel->currentLevelIndex());
    });
}

void RewardedReduceChestCost::OpenUnlockedChest() {
    const TimedChestType type = timedChestService->GetChestFromStorageIndex(*storageIndex);
    std::vector<ProductItem> rewards;
    // OpenChest fills the rewards the window shows. If it fails, the chest view stays and no
    // window opens.
    if (!timedChestService->OpenChest(*storageIndex, type, ChestOpenPlace::Regular, rewards)) {
        return;
    }
    ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::ChestView);
    // Opened from the lobby's chest view: the lobby's banner and safe area come back after it.
    ScreenSignalsExt::Open(*screenSignals, UniversalScreens::ChestOpen,
                           TimedChestOpenWindowData{type, 0, "", std::move(rewards),
                                                    OpenFrom::Lobby, false});
}

}  // namespace sv
