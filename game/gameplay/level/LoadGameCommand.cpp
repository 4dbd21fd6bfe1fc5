#include "game/gameplay/level/LoadGameCommand.h"

#include "game/data/models/PlayerPrefHelper.h"

namespace sv {

void LoadGameCommand::Execute() {
    unitModel->Load();
    hqModel->Load();
    buildingModel->Load();
    playerModel->Load();
    levelDataModel->Load();
    analyticsModel->Load();
    bossRewardedModel->Load();
    if (!PlayerPrefHelper::IsBossLevelActive(*playerPrefs)) {
        HealPlayer();
    }
    unitStackModel->LoadUnits(unitModel->AllUnits());
    iapModel->Load();
}

void LoadGameCommand::HealPlayer() {
    if (const auto player = unitModel->GetPlayer()) {
        player->unitStatsVo.SetCurrentHealth(player->unitStatsVo.maxHealth);
    }
}

}  // namespace sv
