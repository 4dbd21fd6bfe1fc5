#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/AdSignals.h"

namespace sv {

// Base of the commands that turn a rewarded video into a reward: set the placement, ask the
// ad flow for the video, and on success report and grant the reward. The pending answer holds
// the command, so its collaborators live until it has run.
class RewardedAdCommand : public MVCCommand<> {
public:
    Inject<AdSignals> adSignals{this};
    Inject<IPlayerModel> playerModel{this};

protected:
    using Item = std::pair<std::string, int>;

    void AskForRewarded(const std::string& placement, const std::string& source, bool allowCoupons,
                        std::function<void(bool)> onResult);
    // The reward-video event with one item or none.
    static void ReportReward(const std::string& source, int level,
                             std::optional<Item> item = std::nullopt);
};

}  // namespace sv
