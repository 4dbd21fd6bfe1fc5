/*
 * Takes control from the player, plays the particle if his soldier has a live object, and leaves
 * the timed rest to a coroutine.
 */
#include "game/gameplay/buildings/PlayRankUpgradeAnimationsCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/GameObject.h"

namespace sv {

void PlayRankUpgradeAnimationsCommand::Execute() {
    gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    const auto player = runtimeUnitModel->GetPlayer();
    if (auto* soldier = player && player->gameObjectRef
                            ? player->gameObjectRef->GetComponent<PlayerSoldier>()
                            : nullptr) {
        soldier->PlayRankUpgradeParticle();
    }
    updateProvider->StartCoroutine(Celebrate(screenSignals.get(), gameplaySignals.get()));
}

// Static, with the signals passed as shared pointers, so the coroutine needs nothing from the
// command that started it.
Routine PlayRankUpgradeAnimationsCommand::Celebrate(std::shared_ptr<ScreenSignals> screens,
                                                    std::shared_ptr<GameplaySignals> gameplay) {
    co_await WaitForSecondsRealtime(kScreenAfterRealSeconds);
    ScreenSignalsExt::Open(*screens, GameScreens::RankUpgraded);
    // The first wait is already spent, so this one lasts 3.0 - 0.75 = 2.25 s.
    co_await WaitForSecondsRealtime(kControlBackAfterRealSeconds - kScreenAfterRealSeconds);
    gameplay->SetAllowPlayerControl.Dispatch(true);
}

}  // namespace sv
