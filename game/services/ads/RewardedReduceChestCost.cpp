#include "game/services/ads/RewardedReduceChestCost.h"

#include <vector>

#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"

namespace sv {

void RewardedReduceChestCost::Execute() {
    AskForRewarded("timed_chest", "reduce_timed_chest", true, [this](bool rewarded) {
        if (!rewarded) {
            return;
        }
        if (timedChestService->ReduceAdCost(*storageIndex)) {
            OpenUnlockedChest();
        }
        ReportReward("reduce_timed_chest", playerModel->currentLevelIndex());
    });
}

void RewardedReduceChestCost::OpenUnlockedChest() {
    const TimedChestType type = timedChestService->GetChestFromStorageIndex(*storageIndex);
    std::vector<ProductItem> rewards;
    timedChestService->OpenChest(*storageIndex, type, ChestOpenPlace::Regular, rewards);
    ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::ChestView);
    // The chest-opening window's parameter comes with that window.
    ScreenSignalsExt::Open(*screenSignals, UniversalScreens::ChestOpen);
}

}  // namespace sv
