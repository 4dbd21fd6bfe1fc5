#pragma once

#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// However a boss level ends, won or lost: nothing of it is kept to come back to, its deaths
// count towards no later attempt, the offer of the next boss counts down from the start and
// the device plays the campaign again.
struct BossLevelClosing {
    static constexpr float kBossOfferSeconds = 900.0f;

    static void Close(IPlayerModel& player, IBossRewardedModel& bossOffer, IPlayerPrefs& prefs) {
        player.SetCurrentLevelHasSavedProgress(false);
        player.SetDeathCount(0);
        bossOffer.SetRemainingTime(kBossOfferSeconds);
        bossOffer.Save();
        PlayerPrefHelper::SetIsBossLevelActive(prefs, false);
    }
};

}  // namespace sv
