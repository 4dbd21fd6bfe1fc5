/*
 * Advances either the boss or the campaign progress, commits the save point shared through
 * LevelOutcome, and then signals that the context is done. The commit follows every progress write
 * made here, so these land together with the earlier writes of the win.
 */
#include "game/gameplay/level/LevelSuccessCommand.h"

#include "game/data/models/PlayerPrefHelper.h"
#include "game/gameplay/level/LevelOutcome.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Debug.h"

namespace sv {

void LevelSuccessCommand::Execute() {
    if (playerModel->currentLevelIndex() == 0) {
        iapModel->AddVideoCoupons(0, &modelSignals->OnVideoCouponConsumableChanged);
    }
    if (PlayerPrefHelper::IsBossLevelActive(*playerPrefs)) {
        AdvanceBossLevel();
    } else {
        AdvanceCampaignLevel();
    }
    // A context without a LevelOutcome skips the commit. A commit that fails is logged, and the
    // game still moves on.
    if (const auto outcome = LevelOutcome::Of(*injectionBinder);
        outcome && !outcome->CommitSavePoint()) {
        Debug::LogError("The won level's progress could not be saved");
    }
    gameSignals->OnContextDone.Dispatch();
}

void LevelSuccessCommand::AdvanceBossLevel() {
    // The index moves to the next boss before the closing step runs.
    playerModel->SetLoadLevelIndexBoss(playerModel->loadLevelIndexBoss() + 1);
    BossLevelClosing::Close(*playerModel, *bossRewardedModel, *playerPrefs);
}

// The report is sent first because it needs the old values: level index 4 with no deaths is
// reported as level 5, attempt 1. ForgetTheLevel then sets the death count to zero.
void LevelSuccessCommand::AdvanceCampaignLevel() {
    const LevelVo& level = levelConfig->GetLevelCycled(playerModel->GetIndexDynamic());
    TarnAnalyticsWrapper::LevelComplete(playerModel->currentLevelIndex() + 1,
                                        playerModel->deathCount() + 1, kMissionType,
                                        level.levelVisualName);
    playerModel->SetLoadLevelIndex(playerModel->loadLevelIndex() + 1);
    ForgetTheLevel();
    saveStore->Save(kNeedsToPlayMapAnimation, true);
}

void LevelSuccessCommand::ForgetTheLevel() {
    playerModel->SetCurrentLevelHasSavedProgress(false);
    playerModel->SetDeathCount(0);
}

}  // namespace sv
