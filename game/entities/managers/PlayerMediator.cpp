/*
 * Follows the player's soldier through a level. Level signals are heard from OnRegister to
 * OnRemove, while the handlers on the soldier and his wallet are set up in OnLevelInitialized and
 * replaced each time it runs. From then on wallet changes, damage and death are turned into
 * signals. Clearing boosts and unsubscribing both work on the soldier held in _playerSolider, so
 * they must run before that reference changes.
 */
#include "game/entities/managers/PlayerMediator.h"

#include <utility>

#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/vo/CurrencyVo.h"
#include "game/entities/currency/BaseCurrencyStacker.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Haptics.h"

namespace sv {

void PlayerMediator::OnRegister() {
    registered_ = true;
    inputSignals->OnJoystickAxis.AddListener(this, &PlayerMediator::OnJoystickAxis);
    levelSignals->OnLevelInitilized.AddListener(this, &PlayerMediator::OnLevelInitialized);
    gameplaySignals->SetAllowPlayerControl.AddListener(this, &PlayerMediator::AllowControl);
    cameraSignals->OnPanInOutStarted.AddListener(this, &PlayerMediator::OnPanInOutStarted);
    cameraSignals->OnPanInOutFinished.AddListener(this, &PlayerMediator::OnPanInOutFinished);
    gameplaySignals->OnLastEnemyFlagCaptured.AddListener(this, &PlayerMediator::OnLastEnemyFlagCaptured);
    cameraSignals->SwitchToPlayerCamera.AddListener(this, &PlayerMediator::OnSwitchToPlayerCamera);
    cameraSignals->PanCloseToObject.AddListener(this, &PlayerMediator::OnPanCloseToObject);
    uiSignals->OnExitToLobby.AddListener(this, &PlayerMediator::ClearSoldierBoosts);
}

void PlayerMediator::OnRemove() {
    // Reads the flag and clears it in one step, so a second call, or a call without a
    // registration, returns before it touches an injected member.
    if (!std::exchange(registered_, false)) {
        return;
    }
    Unsubscribe();
    // The weapon records are shared by every weapon of their type: a level that ends leaves
    // none of them boosted.
    ClearSoldierBoosts();
    inputSignals->OnJoystickAxis.RemoveListener(this, &PlayerMediator::OnJoystickAxis);
    levelSignals->OnLevelInitilized.RemoveListener(this, &PlayerMediator::OnLevelInitialized);
    gameplaySignals->SetAllowPlayerControl.RemoveListener(this, &PlayerMediator::AllowControl);
    cameraSignals->OnPanInOutStarted.RemoveListener(this, &PlayerMediator::OnPanInOutStarted);
    cameraSignals->OnPanInOutFinished.RemoveListener(this, &PlayerMediator::OnPanInOutFinished);
    gameplaySignals->OnLastEnemyFlagCaptured.RemoveListener(this, &PlayerMediator::OnLastEnemyFlagCaptured);
    cameraSignals->SwitchToPlayerCamera.RemoveListener(this, &PlayerMediator::OnSwitchToPlayerCamera);
    cameraSignals->PanCloseToObject.RemoveListener(this, &PlayerMediator::OnPanCloseToObject);
    uiSignals->OnExitToLobby.RemoveListener(this, &PlayerMediator::ClearSoldierBoosts);
}

void PlayerMediator::OnLastEnemyFlagCaptured() {
    tutorialModel->ClearAllTutorials();
    view->AllowControl(false);
}

void PlayerMediator::ClearSoldierBoosts() {
    if (_playerSolider) {
        _playerSolider->ClearBoosts();
    }
}

// Gives up without changing anything when there is no player, no scene object or no FootSolider on
// it; an earlier soldier then stays subscribed.
void PlayerMediator::OnLevelInitialized() {
    const std::shared_ptr<UnitVo> player = runtimeUnitModel->GetPlayer();
    if (player == nullptr || !player->gameObjectRef) {
        return;
    }
    auto* soldier = player->gameObjectRef->GetComponent<FootSolider>();
    if (soldier == nullptr) {
        return;
    }
    // A second start replaces the first: no boost counted twice, no event heard twice.
    Unsubscribe();
    ClearSoldierBoosts();
    // The reference may move on only now. Assigned any earlier, the two calls above would act on
    // the new soldier and leave the old one boosted and still reporting.
    _playerSolider = soldier;
    // On a boss level a restored player keeps his wounds; a fresh one starts whole either way.
    soldier->TrySetRemoteHealth(PlayerPrefHelper::IsBossLevelActive(*playerPrefs));
    ApplyEquipment(*soldier);

    const std::shared_ptr<CurrencyVo>& wallet = playerModel->PlayerCurrency();
    if (auto* stack = soldier->GetComponentInChildren<BaseCurrencyStacker>(true)) {
        stack->BindCurrencyVo(wallet);
    }
    Subscribe(*soldier, wallet);
    // The view gets its soldier before control is restored, so control is not handed back while it
    // still holds the previous one.
    view->SetPlayerMono(soldier);
    view->RestoreControlUnlessPanning();
}

// Turns the equipment totals into four basic boosts, one each for health, range, speed and damage,
// and applies them. A PlayerSoldier is also given the totals themselves; any other FootSolider
// gets just the boosts.
void PlayerMediator::ApplyEquipment(FootSolider& soldier) {
    ActiveStatBoosts& totals = equipmentService->GetActiveBoosts();
    soldier.SetBoosts({UnitBoost::BasicUnitBoost(TroopBoostType::HEALTH, totals.Health),
                       UnitBoost::BasicUnitBoost(TroopBoostType::SHOOT_RANGE, totals.Range),
                       UnitBoost::BasicUnitBoost(TroopBoostType::SPEED, totals.Speed),
                       UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE, totals.Attack)});
    soldier.ApplyBoosts();
    if (auto* player = dynamic_cast<PlayerSoldier*>(&soldier)) {
        player->SetCurrentBoosts(totals);
    }
}

void PlayerMediator::Subscribe(FootSolider& soldier, const std::shared_ptr<CurrencyVo>& wallet) {
    // Without a wallet the currency events stay unconnected, but death and damage are still
    // reported.
    if (wallet != nullptr) {
        currencyAdd_ = wallet->OnCurrencyAdd.Connect(
            [this](CurrencyVo& w, CurrencyType type, const TransformVo&, CurrencySource source) {
                OnCurrencyAdd(w, type, source);
            });
        currencySpend_ = wallet->OnCurrencySpend.Connect(
            [this](CurrencyVo& w, CurrencyType type, CurrencySource source) { OnCurrencySpend(w, type, source); });
    }
    // The handlers capture this mediator as a plain pointer, so Unsubscribe has to run before it
    // goes. An entity whose record is not a UnitVo raises no signal.
    deadToken_ = soldier.OnDead.Add([this](BaseEntityMono& entity) {
        if (auto unit = std::dynamic_pointer_cast<UnitVo>(entity.baseGameEntityVo())) {
            gameplaySignals->OnPlayerDied.Dispatch(unit);
        }
    });
    healthToken_ = soldier.OnHealthChange.Add([this](BaseEntityMono& entity) {
        if (auto unit = std::dynamic_pointer_cast<UnitVo>(entity.baseGameEntityVo())) {
            gameplaySignals->OnPlayerTakeDamage.Dispatch(unit->unitStatsVo.currentHealth());
        }
    });
}

// Can be called before anything was subscribed, as on the first level start, when the soldier
// reference is still empty. A soldier already destroyed is skipped, since his events went with
// him.
void PlayerMediator::Unsubscribe() {
    currencyAdd_.Disconnect();
    currencySpend_.Disconnect();
    if (_playerSolider) {
        _playerSolider->OnDead.Remove(deadToken_);
        _playerSolider->OnHealthChange.Remove(healthToken_);
    }
}

void PlayerMediator::OnCurrencyAdd(CurrencyVo& wallet, CurrencyType type, CurrencySource source) {
    Vibrate();
    // Carries what the wallet now reports for the type, not the size of the change. The last value
    // tells the direction: false for an add, true for a spend.
    modelSignals->OnPlayerCurrencyChanged.Dispatch(
        PlayerCurrencyChangeArgs{source, type, wallet.GetCurrency(type), false});
    // Asked after the change signal, so listeners hear of the new amount before they hear that the
    // wallet is full. It is repeated for each add that finds the wallet full.
    if (playerModel->PlayerCurrency() != nullptr && playerModel->PlayerCurrency()->IsCapacityFull(0)) {
        modelSignals->OnPlayerCurrencyMaxCapacity.Dispatch();
    }
}

void PlayerMediator::OnCurrencySpend(CurrencyVo& wallet, CurrencyType type, CurrencySource source) {
    Vibrate();
    modelSignals->OnPlayerCurrencyChanged.Dispatch(
        PlayerCurrencyChangeArgs{source, type, wallet.GetCurrency(type), true});
}

// Tags stream in and out many a second: one pulse per tenth of a second at most.
void PlayerMediator::Vibrate() {
    const float now = Time::time();
    // Adds and spends share this timer. After a pulse at 12.00 s, a tag at 12.05 s is silent and
    // one at 12.11 s pulses again. Silent calls leave the time alone, so a steady stream cannot
    // postpone the next pulse.
    if (now - _lastVibTime > kVibrationInterval) {
        _lastVibTime = now;
        Haptics::PlayPreset(Haptics::PresetType::MediumImpact);
    }
}

}  // namespace sv
