/*
 * Asks for a video, with no consumable to replace it, and heals the player by his maximum health.
 * He is looked up again in the grant, as he may be gone by then.
 */
#include "game/gameplay/rewarded/RewardedHealthCommand.h"

#include "game/entities/units/BaseUnitMono.h"
#include "game/data/ext/ProductExtensions.h"

namespace sv {

void RewardedHealthCommand::Execute() {
    if (Player() == nullptr) {
        return;
    }
    SpendOrAsk("revive", "health", std::nullopt, [this] {
        BaseUnitMono* player = Player();
        if (player == nullptr || player->unitVo() == nullptr) {
            return;
        }
        ReportBattlefieldReward("health", Item{"health", 1});
        // Through the behaviour, so the health bar hears of it.
        player->Heal(player->unitVo()->unitStatsVo.maxHealth);
        // Sent after the heal: HealthRewardedUpdaterCommand answers it by clearing the offer and
        // letting the game resume.
        gameplaySignals->OnHealthRewardedWatched.Dispatch();
        SpentAt(ProductExtensions::Health(1), "health");
    });
}

}  // namespace sv
