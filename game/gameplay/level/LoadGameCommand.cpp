/*
 * Loads the saved models and then settles the player's health by the kind of level: full in the
 * campaign, the saved value in a boss level. InitializeLevelCommand runs it both for a normal
 * restore and after an app update.
 */
#include "game/gameplay/level/LoadGameCommand.h"

#include <algorithm>

#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/models/RuntimeUnitModel.h"

namespace sv {

void LoadGameCommand::Execute() {
    const bool bossLevel = PlayerPrefHelper::IsBossLevelActive(*playerPrefs);
    // Taken from the store itself, ahead of the model loads below.
    const std::optional<std::int32_t> savedHealth =
        bossLevel ? SavedPlayerHealth() : std::nullopt;
    unitModel->Load();
    hqModel->Load();
    buildingModel->Load();
    playerModel->Load();
    levelDataModel->Load();
    analyticsModel->Load();
    bossRewardedModel->Load();
    if (!bossLevel) {
        HealPlayer();
    } else if (savedHealth) {
        RestorePlayerHealth(*savedHealth);
    }
    // Needs the units loaded above, since the stacks are filled from that list.
    unitStackModel->LoadUnits(unitModel->AllUnits());
    iapModel->Load();
}

void LoadGameCommand::HealPlayer() {
    if (const auto player = unitModel->GetPlayer()) {
        player->unitStatsVo.SetCurrentHealth(player->unitStatsVo.maxHealth);
    }
}

// A player saved dead comes back whole: a boss level revives him at once anyway.
std::optional<std::int32_t> LoadGameCommand::SavedPlayerHealth() const {
    // Null entries are skipped and the first living unit under the player's control decides.
    for (const auto& unit : saveStore->Load(RuntimeUnitModel::kKey, UnitList())) {
        if (unit && unit->unitStatsVo.isControlledByPlayer && !unit->unitStatsVo.isDead()) {
            return unit->unitStatsVo.currentHealth();
        }
    }
    return std::nullopt;
}

void LoadGameCommand::RestorePlayerHealth(std::int32_t health) {
    if (const auto player = unitModel->GetPlayer()) {
        UnitStatsVo& stats = player->unitStatsVo;
        // Capped at the loaded maximum: 120 saved against a maximum of 100 gives 100, while 40
        // stays 40.
        stats.SetCurrentHealth(std::min(health, stats.maxHealth));
    }
}

}  // namespace sv
