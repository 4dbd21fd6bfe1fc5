/*
 * Handles a death in a fixed order: the tags leave the wallet, the death is counted and reported,
 * and then the revival comes, directly or through a timed routine. Both ways end in Revive, which
 * also removes the command.
 */
#include "game/gameplay/combat/PlayerDiedCommand.h"

#include "game/data/models/PlayerPrefHelper.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/level/SetPlayerPositionOnHqCommand.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/GameObject.h"

namespace sv {

void PlayerDiedCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    SpillTags();
    ReportDeath();
    // Revive removes the command here, inside OnInit, so the return must follow or the routine
    // would start a second revival.
    if (PlayerPrefHelper::IsBossLevelActive(*playerPrefs)) {
        Revive();
        return;
    }
    StartRoutine(ReviveWhenDue());
}

void PlayerDiedCommand::SpillTags() {
    const UnitVo& player = *playerUnitVo;
    Vector3 position = player.cachedPosition.ToVector3();
    Quaternion rotation = player.cachedRotation.ToQuaternion();
    if (player.gameObjectRef) {
        position = player.gameObjectRef->transform()->position();
        rotation = player.gameObjectRef->transform()->rotation();
    }
    CurrencyVo& wallet = *playerModel->PlayerCurrency();
    // Both amounts are read once before the first drop. The loops and the spending use the same
    // numbers, even if a listener changes the wallet during the spill.
    const std::int32_t grey = wallet.GetCurrency(CurrencyType::DOG_TAG_GREY);
    const std::int32_t yellow = wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW);
    const auto drop = [&](CurrencyType type) {
        // The random offset is flattened, so tags scatter up to one unit sideways and stay at the
        // body's height.
        Vector3 scatter = random->insideUnitSphere();
        scatter.y = 0.0f;
        DeadUnitCurrencySpawnArgs tag;
        tag.duration = kTagFlightSeconds;
        tag.spawnPoint = position + scatter;
        tag.spawnRotation = rotation;
        tag.poolKey = PoolKey::DogTag;
        tag.currencyType = type;
        gameplaySignals->SpawnDeadUnitCurrency.Dispatch(tag);
    };
    // One spawn for each tag carried: 3 grey and 2 yellow ones make five dispatches.
    for (std::int32_t i = 0; i < grey; ++i) {
        drop(CurrencyType::DOG_TAG_GREY);
    }
    for (std::int32_t i = 0; i < yellow; ++i) {
        drop(CurrencyType::DOG_TAG_YELLOW);
    }
    wallet.SpendCurrency(CurrencyType::DOG_TAG_GREY, grey, CurrencySource::DEAD);
    wallet.SpendCurrency(CurrencyType::DOG_TAG_YELLOW, yellow, CurrencySource::DEAD);
}

void PlayerDiedCommand::ReportDeath() {
    // Raised before the report, so the report includes this death: after four earlier ones it
    // sends 5.
    playerModel->SetDeathCount(playerModel->deathCount() + 1);
    const LevelVo& level = levelConfig->GetLevelCycled(playerModel->GetIndexDynamic());
    TarnAnalyticsWrapper::LevelStep(playerModel->currentLevelIndex() + 1, playerModel->deathCount(),
                                    kMissionType, level.levelVisualName);
}

// Real time: a death during a pause still revives.
Routine PlayerDiedCommand::ReviveWhenDue() {
    co_await WaitForSecondsRealtime(kReviveAfterRealSeconds);
    Revive();
}

void PlayerDiedCommand::Revive() {
    const UnitVo& player = *playerUnitVo;
    auto* soldier =
        player.gameObjectRef ? player.gameObjectRef->GetComponent<PlayerSoldier>() : nullptr;
    // Without a soldier there is no signal and no move to the headquarters, yet the command still
    // removes itself. Otherwise he is revived first, so listeners of the signal find him already
    // up.
    if (soldier != nullptr) {
        soldier->Revive();
        gameplaySignals->OnPlayerRevived.Dispatch(playerUnitVo.get());
        commandBinder->RunCommand<SetPlayerPositionOnHqCommand>();
    }
    Remove();
}

}  // namespace sv
