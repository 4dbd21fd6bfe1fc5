/*
 * Asks for the video, then either reports the reward or queues the chest, and passes the result
 * on.
 */
#include "game/services/ads/RewardedOpenChestNowCommand.h"

#include <string>

namespace sv {

void RewardedOpenChestNowCommand::Execute() {
    AskForRewarded("level_completed", "open_chest_now", true, [this](bool rewarded) {
        if (rewarded) {
            ReportReward("open_chest_now", playerModel->currentLevelIndex(),
                         Item{Enum<TimedChestType>::ToString(*openChest), 1});
        } else if (timedChestService->CanQueueChest()) {
            // Queued before the window is told, so it hears the answer with the chest already
            // stored.
            timedChestService->QueueChest(*openChest);
        }
        (*adFinished)(rewarded);
    });
}

}  // namespace sv
