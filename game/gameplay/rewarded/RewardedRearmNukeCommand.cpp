/*
 * Makes sure there is a silo, asks for a video, and on success reports the reward and hands the
 * firing to InstantFireNukeCommand.
 */
#include "game/gameplay/rewarded/RewardedRearmNukeCommand.h"

#include "game/gameplay/buildings/InstantFireNukeCommand.h"

namespace sv {

void RewardedRearmNukeCommand::Execute() {
    if (InstantFireNukeCommand::FindSilo(*hqModel) == nullptr) {
        return;  // no silo to fire: nothing is spent
    }
    SpendOrAsk("power_up", "nuke", std::nullopt, [this] {
        ReportBattlefieldReward("nuke", Item{"nuke", 1});
        commandBinder->RunCommand<InstantFireNukeCommand>();
    });
}

}  // namespace sv
