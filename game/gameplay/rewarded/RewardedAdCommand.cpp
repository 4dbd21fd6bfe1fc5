/*
 * Sends a video request with the caller's callback, and reports a collected reward to analytics.
 * Both are shared steps for derived commands, which decide what the answer grants.
 */
#include "game/gameplay/rewarded/RewardedAdCommand.h"

#include <memory>
#include <vector>

#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"

namespace sv {

void RewardedAdCommand::AskForRewarded(const std::string& placement, const std::string& source,
                                       bool allowCoupons, std::function<void(bool)> onResult) {
    AdManager::SetPlacement(placement);
    // The captured self keeps a plain `this` in the caller's callback valid until the answer.
    // shared_from_this needs a command already owned by a shared_ptr and throws otherwise.
    adSignals->ShowRewarded.Dispatch(source, allowCoupons,
                                     [self = shared_from_this(), onResult = std::move(onResult)](
                                         bool rewarded) { onResult(rewarded); });
}

void RewardedAdCommand::ReportReward(const std::string& source, int level,
                                     std::optional<Item> item) {
    RewardContainer container;
    // Without an item the container goes out as it was constructed.
    if (item) {
        container.itemsReceived = std::vector<std::pair<std::string, int>>{*item};
    }
    TarnAnalyticsWrapper::RewardVideoCollect(source, level, container);
}

}  // namespace sv
