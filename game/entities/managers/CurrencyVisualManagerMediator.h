/*
 * Hands tag signals on to the view and ties the view's work to the level's buildings. Spawning,
 * clearing and moving tags are plain forwards that keep no state here. A building's arrival can
 * instead be finished a frame later through a routine.
 */
#pragma once

#include <memory>

#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/entities/managers/CurrencyVisualManagerView.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Forward declarations are enough, as this header names these types only through pointers,
// references and shared_ptr.
class BaseCurrencyStacker;
class BuildingVo;
class CurrencyVo;

// Connects the currency visual manager to the level: the stackers it serves at level start
// and as buildings come and go, and the ground-tag and flying-tag signals.
class CurrencyVisualManagerMediator : public Mediator {
public:
    Inject<CurrencyVisualManagerView*> view{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeBuildingModel> runtimeBuildingModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnLevelStart();
    void RemoveFromGround(const Ref<StackableCurrency>& tag);
    void OnNewBuildingAdded(const std::shared_ptr<BuildingVo>& building);
    void OnBuildingRemoved(const std::shared_ptr<BuildingVo>& building);

private:
    // The stacker that draws the wallet, or null.
    static BaseCurrencyStacker* StackerOf(const CurrencyVo& wallet);
    // Static, so it works from the record alone and cannot reach the injected models.
    static BaseCurrencyStacker* StackerOf(const BuildingVo& building);
    // Takes the pointer by value because a routine outlives the call that starts it; the copy
    // keeps the record alive across the wait.
    Routine AddStackerNextFrame(std::shared_ptr<BuildingVo> building);

    // This and the forwards below dereference the view unchecked, so injection must have filled it
    // first.
    void SpawnDeadUnitCurrency(const DeadUnitCurrencySpawnArgs& args) { view->SpawnDeadUnitCurrency(args); }
    void SpawnCurrencyToGround(const UnitCurrencySpawnArgs& args) { view->SpawnCurrencyToGround(args); }
    void ClearAllGroundedTags() { view->ClearAllGroundedTags(); }
    void DoCurrencyMoveAnimation(const CurrencyMoveAnimationArgs& args) { view->DoCurrencyMoveAnimation(args); }

    int spawnedToken_ = 0;
};

}  // namespace sv
