/*
 * Wires up a battle and sets it going. The mapping step binds the models and signals, the
 * mediators of the managers and the commands that answer the signals, keeping the shared instances
 * as members. Launch() then uses those members to fill the pools, place the units, build the
 * stacks and start the driver. The random source and the GameContextLocator entries are global
 * state, set here and cleared again in OnRemove().
 */
#include "app/scenarios/SkirmishContext.h"

#include "app/scenarios/SkirmishDeployment.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/LevelConfigDataModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/managers/EnemyClusterManagerMediator.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "game/entities/managers/ProjectileManagerMediator.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/managers/UnitManagerMediator.h"
#include "game/entities/managers/UnitManagerView.h"
#include "game/entities/units/CombatUnit.h"
#include "game/gameplay/buildings/AddUnitToStackCommand.h"
#include "game/gameplay/buildings/UnitStackPlacement.h"
#include "game/gameplay/combat/CombatFinishedCommand.h"
#include "game/gameplay/combat/CombatStartedCommand.h"
#include "game/gameplay/combat/ManageDeadUnitsUpdaterCommand.h"
#include "game/gameplay/combat/SetEnemyIdleStateCommand.h"
#include "game/gameplay/combat/SetFriendlyLayerCollisionCommand.h"
#include "game/gameplay/combat/StartCombatCommand.h"
#include "game/gameplay/level/IdleStartCommand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Random.h"

namespace sv {

namespace {
using BX = BindingExtension;
}  // namespace

// MapFightRows() binds commands to signals held in members that MapModels() fills, so the models
// have to be mapped first.
void SkirmishContext::mapBindings() {
    MVCContext::mapBindings();
    MapModels();
    MapManagerMediators();
    MapFightRows();
}

void SkirmishContext::MapModels() {
    InjectionBinder& binder = *injectionBinder();
    modelSignals_ = BX::BindCrossContextSingletonInstance<ModelSignals>(binder);
    gameplaySignals_ = BX::BindCrossContextSingletonInstance<GameplaySignals>(binder);
    levelSignals_ = BX::BindCrossContextSingletonInstance<LevelSignals>(binder);
    projectileSignals_ = BX::BindCrossContextSingletonInstance<ProjectileSignals>(binder);
    BX::BindCrossContextSingleton<UISignals>(binder);
    // A skirmish saves nothing.
    BX::BindCrossContextSingleton<ISaveStore>(
        binder, std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
    // One stream for the records' ids and every draw of the fight.
    random_ = std::make_shared<Pcg32Random>(seed);
    // The generator bound here is also the one Launch() installs as the global Random source and
    // passes to PlaceUnits(). They all advance one sequence, so an extra draw anywhere shifts the
    // later ones and changes the battle for a given seed. The root must set `seed` before this
    // runs.
    BX::BindCrossContextSingleton<IRandom>(binder, std::shared_ptr<IRandom>(random_));

    const auto pools = BX::BindCrossContextSingletonInstance<IObjectPoolModel, CustomPoolModel>(binder);
    // The binding hands back the interface, and the cast recovers the concrete type that pools()
    // offers. It is the same object the locator gives out, so pools filled in Launch() are seen
    // through either.
    pools_ = std::dynamic_pointer_cast<CustomPoolModel>(pools);
    GameContextLocator::SetPoolModel(pools);
    // Weapons read their statistics from the level's configuration.
    GameContextLocator::SetLevelConfigDataModel(
        BX::BindCrossContextSingletonInstance<ILevelConfigDataModel, LevelConfigDataModel>(binder));
    BX::BindCrossContextSingleton<IGameModel, GameModel>(binder);
    entityData_ = BX::BindCrossContextSingletonInstance<IEntityDataModel, EntityDataModel>(binder);
    unitModel_ = BX::BindCrossContextSingletonInstance<IRuntimeUnitModel, RuntimeUnitModel>(binder);
    hqModel_ = BX::BindCrossContextSingletonInstance<IRuntimeHqModel, RuntimeHqModel>(binder);
    stackModel_ = BX::BindCrossContextSingletonInstance<IUnitStackModel, UnitStackModel>(binder);
    levelData_ =
        BX::BindCrossContextSingletonInstance<IRuntimeLevelDataModel, RuntimeLevelDataModel>(binder);
}

// The unit manager's mediator first, so a new unit has its object before the others hear of it.
void SkirmishContext::MapManagerMediators() {
    mediationBinder->Bind<UnitManagerView>().To<UnitManagerMediator>();
    mediationBinder->Bind<ProjectileManagerView>().To<ProjectileManagerMediator>();
    mediationBinder->Bind<EnemyClusterManagerView>().To<EnemyClusterManagerMediator>();
}

// The level's rows that make a fight, with the commands of each row that touch the
// battlefield; saving, screens, logs and offers are left out.
void SkirmishContext::MapFightRows() {
    // The commands are attached to the very signal objects that Launch() later gives to the
    // recorder and the driver, so what the driver fires reaches these rows.
    commandBinder->Bind(levelSignals_->LevelStart)
        .To<IdleStartCommand>()
        .To<SetEnemyIdleStateCommand>()
        .InSequence();
    commandBinder->Bind(levelSignals_->StartHandlers).To<ManageDeadUnitsUpdaterCommand>().InParallel();
    commandBinder->Bind(gameplaySignals_->StartCombat).To<StartCombatCommand>().InSequence();
    commandBinder->Bind(gameplaySignals_->OnCombatStarted).To<CombatStartedCommand>();
    commandBinder->Bind(gameplaySignals_->OnCombatDone)
        .To<CombatFinishedCommand>()
        .To<IdleStartCommand>()
        .To<SetEnemyIdleStateCommand>();
    commandBinder->Bind(modelSignals_->OnGameStatusChanged).To<SetFriendlyLayerCollisionCommand>();
}

// The order of the steps matters. The recorder listens before the first unit is placed, the pools
// are filled before units are spawned from them, and the stacks exist before the army joins them.
// The driver comes last, because its presence is what launched() reports.
void SkirmishContext::Launch() {
    MVCContext::Launch();
    // Without a scenario no driver is made, so launched() stays false and Skirmish::Begin() gives
    // up with an error.
    if (!scenario) {
        return;
    }
    Random::SetSource(random_);
    recorder_ = std::make_shared<SkirmishRecorder>(*gameplaySignals_, *projectileSignals_);
    recorder_->Start();
    // If the table cannot be loaded, the pools are not filled and deployment still goes on.
    if (const auto* table = Resources::Load<RD_PoolHelper>(RD_PoolHelper::kPath)) {
        SkirmishDeployment::FillPools(*scenario, *table, *pools_);
    }
    SkirmishDeployment::PlaceUnits(*scenario, *entityData_, *unitModel_, *random_,
                                   *levelData_->runtimeLevelDataVo());
    SkirmishDeployment::BuildStacks(*hqModel_);
    StackArmy();
    driver_ = std::make_shared<SkirmishDriver>(*levelSignals_, *gameplaySignals_);
    driver_->Start();
}

// Each friendly combat unit joins its stack as a spawned one does and stands ready where the
// scenario put it, holding fire, as a stacked unit stands at its slot.
void SkirmishContext::StackArmy() {
    for (const std::shared_ptr<UnitVo>& unit : unitModel_->AllUnits()) {
        // Passes over the other team, units that do not fight and records without a game object,
        // since the component changed below lives on that object.
        if (unit->team != SkirmishScenario::kFriendlyTeam || !unit->isCombatUnit ||
            !unit->gameObjectRef) {
            continue;
        }
        commandBinder->RunCommand<AddUnitToStackCommand>(unit);
        if (auto* fighter = unit->gameObjectRef->GetComponent<CombatUnit>()) {
            // The stand flags are added with a bitwise OR, so flags the unit already has are kept:
            // a unit holding bit 1 that is given bit 4 ends with 5. The detour through numbers is
            // needed to combine the enum values.
            fighter->aiFeatures.aiFlags = Enum<AIFlags>::FromNumber(
                Enum<AIFlags>::ToNumber(fighter->aiFeatures.aiFlags) | UnitStackPlacement::kStandFlags);
            fighter->AllowAutonomousCombat(false);
        }
    }
}

// The source and the locator outlive this context. Left set, they would let later code draw from
// this battle's stream and reach its models. They are cleared after the base class has finished,
// so its own teardown still finds them in place.
void SkirmishContext::OnRemove() {
    MVCContext::OnRemove();
    Random::SetSource(nullptr);
    GameContextLocator::Reset();
}

}  // namespace sv
