/*
 * Builds the ad source from the item's type, asks for the video and, when it is earned, reports it
 * and signals the claim.
 */
#include "game/services/ads/RewardedTimedClaimCommand.h"

#include <string>

namespace sv {

void RewardedTimedClaimCommand::Execute() {
    const std::string typeName = Enum<ProductType>::ToString(item->Type);
    const std::string source = "Rewarded" + typeName;
    AskForRewarded("shop", source, true, [this, source, typeName](bool rewarded) {
        if (!rewarded) {
            return;
        }
        ReportReward(source, playerModel->currentLevelIndex() + 1,
                     Item{typeName, static_cast<int>(item->Amount)});
        // Nothing is granted here; the listeners of this signal do that.
        globalSignals->RewardedTimedClaimSuccess.Dispatch(*item);
    });
}

}  // namespace sv
