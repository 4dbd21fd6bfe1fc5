/*
 * Checks the player's health on each update and opens the revive offer under a pause when it falls
 * too low. Watching and skipping both end in OnAnswered, which clears the screen and starts the
 * timed release of the pause. One flag keeps the offer from repeating until health has recovered.
 */
#include "game/gameplay/rewarded/HealthRewardedUpdaterCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/utils/GamePause.h"

namespace sv {

void HealthRewardedUpdaterCommand::OnInit() {
    // Fetched once for the command's life; without a player at this point the updates do nothing.
    _playerUnit = runtimeUnitModel->GetPlayer();
    gameplaySignals->OnHealthRewardedWatched.AddListener(this, &HealthRewardedUpdaterCommand::OnAnswered);
    gameplaySignals->OnRewardedHealthSkip.AddListener(this, &HealthRewardedUpdaterCommand::OnAnswered);
}

void HealthRewardedUpdaterCommand::OnRemove() {
    gameplaySignals->OnHealthRewardedWatched.RemoveListener(this, &HealthRewardedUpdaterCommand::OnAnswered);
    gameplaySignals->OnRewardedHealthSkip.RemoveListener(this, &HealthRewardedUpdaterCommand::OnAnswered);
    // Left during the offer or the pause after it: the next level starts running.
    GamePause::Release(kPauseHold);
}

void HealthRewardedUpdaterCommand::OnUpdate() {
    if (!_playerUnit) {
        return;
    }
    const BaseStatsVo& stats = _playerUnit->unitStatsVo;
    const double health = stats.currentHealth();
    const double maxHealth = stats.maxHealth;
    // Two thresholds keep health that wavers around one value from raising offer after offer. With
    // a maximum of 200, 19 opens the offer and 20 does not; after that nothing more happens until
    // health passes 100.
    if (_hasShownLowHealthRewarded) {
        if (health > kRearmAbove * maxHealth) {
            _hasShownLowHealthRewarded = false;
        }
        return;
    }
    // A fallen soldier is past reviving here.
    if (stats.isDead() || health >= kOfferBelow * maxHealth) {
        return;
    }
    _hasShownLowHealthRewarded = true;
    GamePause::Hold(kPauseHold);
    ScreenSignalsExt::Open(*screenSignals, GameScreens::HealthRewarded);
}

void HealthRewardedUpdaterCommand::OnAnswered() {
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::HealthRewarded);
    StartRoutine(ResumeRoutine());
}

Routine HealthRewardedUpdaterCommand::ResumeRoutine() {
    // Counted in real time, so the wait runs on while the pause is still held.
    co_await WaitForSecondsRealtime(kResumeAfter);
    GamePause::Release(kPauseHold);
}

}  // namespace sv
