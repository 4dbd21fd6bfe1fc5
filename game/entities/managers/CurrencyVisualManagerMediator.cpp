/*
 * Keeps the currency view in step with the level: it tells the view which stackers exist and
 * passes on requests to drop, move and remove tags. At level start the stackers are gathered from
 * the wallets of the player and the buildings and given to the view in one list. After that,
 * buildings added or removed change the set one at a time. Stackers are reached through the wallet
 * in a record, so a record whose stacker is not bound yet adds nothing. Tags that land on the
 * ground or leave it are announced as gameplay signals.
 */
#include "game/entities/managers/CurrencyVisualManagerMediator.h"

#include <vector>

#include "game/data/vo/CurrencyHolderBuildingVo.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/entities/currency/BaseCurrencyStacker.h"
#include "game/entities/currency/StackableCurrency.h"

namespace sv {

void CurrencyVisualManagerMediator::OnRegister() {
    // The view hands out a plain reference, which is wrapped in a Ref because that is what the
    // signal carries.
    spawnedToken_ = view->OnCurrencySpawnedToGround.Add([this](StackableCurrency& tag) {
        gameplaySignals->CurrencySpawnedToGround.Dispatch(Ref<StackableCurrency>(&tag));
    });
    levelSignals->LevelStart.AddListener(this, &CurrencyVisualManagerMediator::OnLevelStart);
    gameplaySignals->SpawnDeadUnitCurrency.AddListener(this, &CurrencyVisualManagerMediator::SpawnDeadUnitCurrency);
    gameplaySignals->RemoveCurrency.AddListener(this, &CurrencyVisualManagerMediator::RemoveFromGround);
    gameplaySignals->SpawnUnitCurrency.AddListener(this, &CurrencyVisualManagerMediator::SpawnCurrencyToGround);
    gameplaySignals->ClearAllGroundedTags.AddListener(this, &CurrencyVisualManagerMediator::ClearAllGroundedTags);
    modelSignals->OnBuildingAdded.AddListener(this, &CurrencyVisualManagerMediator::OnNewBuildingAdded);
    modelSignals->OnBuildingRemoved.AddListener(this, &CurrencyVisualManagerMediator::OnBuildingRemoved);
    gameplaySignals->DoCurrencyMoveAnimation.AddListener(this, &CurrencyVisualManagerMediator::DoCurrencyMoveAnimation);
}

// The listeners come off before the tags go back, so no signal can put a new tag on the ground
// after the view has been emptied.
void CurrencyVisualManagerMediator::OnRemove() {
    view->RemoveSignals();
    view->OnCurrencySpawnedToGround.Remove(spawnedToken_);
    levelSignals->LevelStart.RemoveListener(this, &CurrencyVisualManagerMediator::OnLevelStart);
    gameplaySignals->SpawnDeadUnitCurrency.RemoveListener(this, &CurrencyVisualManagerMediator::SpawnDeadUnitCurrency);
    gameplaySignals->RemoveCurrency.RemoveListener(this, &CurrencyVisualManagerMediator::RemoveFromGround);
    gameplaySignals->SpawnUnitCurrency.RemoveListener(this, &CurrencyVisualManagerMediator::SpawnCurrencyToGround);
    gameplaySignals->ClearAllGroundedTags.RemoveListener(this, &CurrencyVisualManagerMediator::ClearAllGroundedTags);
    modelSignals->OnBuildingAdded.RemoveListener(this, &CurrencyVisualManagerMediator::OnNewBuildingAdded);
    modelSignals->OnBuildingRemoved.RemoveListener(this, &CurrencyVisualManagerMediator::OnBuildingRemoved);
    gameplaySignals->DoCurrencyMoveAnimation.RemoveListener(this,
                                                            &CurrencyVisualManagerMediator::DoCurrencyMoveAnimation);
    // Nothing may stay out of the pool once the manager is gone.
    view->ReturnAllTags();
}

// The cast gives null both for a wallet with no stacker and for an object of another kind, so
// callers need only one test.
BaseCurrencyStacker* CurrencyVisualManagerMediator::StackerOf(const CurrencyVo& wallet) {
    return dynamic_cast<BaseCurrencyStacker*>(wallet.baseCurrencyStackerRef.get());
}

// Accepts any building: one that holds no currency gives null, just like a holder without a
// stacker.
BaseCurrencyStacker* CurrencyVisualManagerMediator::StackerOf(const BuildingVo& building) {
    const auto* holder = dynamic_cast<const CurrencyHolderBuildingVo*>(&building);
    return holder != nullptr ? StackerOf(holder->currencyVo) : nullptr;
}

// The player's stack, then every headquarters building, every other currency-holding
// building, and the mount buildings' purchase wallets.
void CurrencyVisualManagerMediator::OnLevelStart() {
    std::vector<BaseCurrencyStacker*> stackers;
    // Drops nulls in one place, so the loops below can add whatever StackerOf returns.
    const auto add = [&](BaseCurrencyStacker* stacker) {
        if (stacker != nullptr) {
            stackers.push_back(stacker);
        }
    };
    if (const auto& wallet = playerModel->PlayerCurrency()) {
        add(StackerOf(*wallet));
    }
    const HqBuildingList& hq = runtimeHqModel->AllHqBuildings();
    for (const auto& building : hq) {
        if (building) {
            add(StackerOf(building->currencyVo));
        }
    }
    for (const auto& building : runtimeBuildingModel->AllBuildings()) {
        if (building) {
            add(StackerOf(*building));
        }
    }
    // A second pass over the same list, so a mount building can give two stackers: its own
    // wallet's in the first pass and its purchase wallet's here, after all the others.
    for (const auto& building : hq) {
        if (building && building->buildingType == BuildingType::MOUNT_BUILDING) {
            // The type field alone is not enough to reach the purchase wallet; a record of another
            // class is skipped.
            if (const auto* mount = dynamic_cast<const MountBuildingVo*>(building.get())) {
                add(StackerOf(mount->mountPurchaseCurrencyVo));
            }
        }
    }
    view->Init(stackers);
}

// Only a tag still on the ground is announced and returned: a second removal changes nothing.
void CurrencyVisualManagerMediator::RemoveFromGround(const Ref<StackableCurrency>& tag) {
    if (!view->IsGrounded(tag.get())) {
        return;
    }
    // Sent before the view takes the tag back, so listeners hear of it ahead of its return.
    gameplaySignals->CurrencyRemovedFromGround.Dispatch(tag);
    view->RemoveCurrency(tag.get());
}

void CurrencyVisualManagerMediator::OnNewBuildingAdded(const std::shared_ptr<BuildingVo>& building) {
    // The cast of a null record is null too, so the routine starts only with a real currency
    // holder and can dereference it.
    if (dynamic_cast<const CurrencyHolderBuildingVo*>(building.get()) != nullptr) {
        StartRoutine(AddStackerNextFrame(building));
    }
}

// The building's view binds its stacker when it is spawned, after the model announced it.
Routine CurrencyVisualManagerMediator::AddStackerNextFrame(std::shared_ptr<BuildingVo> building) {
    // The record is a by-value parameter, so the coroutine holds its own share of it across the
    // wait; a reference to the signal's argument might no longer be valid by then.
    co_await NextFrame();
    // Looked up only now, after the wait. A building that still has no stacker is left out, and no
    // further try is made.
    if (BaseCurrencyStacker* stacker = StackerOf(*building)) {
        view->AddStacker(*stacker);
    }
}

void CurrencyVisualManagerMediator::OnBuildingRemoved(const std::shared_ptr<BuildingVo>& building) {
    // Null is tested first because StackerOf takes a reference. The stacker is found through the
    // record again, as this mediator keeps no list of its own.
    if (BaseCurrencyStacker* stacker = building ? StackerOf(*building) : nullptr) {
        view->RemoveStacker(*stacker);
    }
}

}  // namespace sv
