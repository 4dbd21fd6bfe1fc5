#include "app/scenarios/SkirmishContext.h"

#include "app/scenarios/SkirmishDeployment.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/LevelConfigDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/entities/managers/EnemyClusterManagerMediator.h"
#include "game/entities/managers/EnemyClusterManagerView.h"
#include "game/entities/managers/ProjectileManagerMediator.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/managers/UnitManagerMediator.h"
#include "game/entities/managers/UnitManagerView.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Random.h"

namespace sv {

namespace {
using BX = BindingExtension;
}  // namespace

void SkirmishContext::mapBindings() {
    MVCContext::mapBindings();
    MapModels();
    MapManagerMediators();
}

void SkirmishContext::MapModels() {
    InjectionBinder& binder = *injectionBinder();
    modelSignals_ = BX::BindCrossContextSingletonInstance<ModelSignals>(binder);
    gameplaySignals_ = BX::BindCrossContextSingletonInstance<GameplaySignals>(binder);
    levelSignals_ = BX::BindCrossContextSingletonInstance<LevelSignals>(binder);
    projectileSignals_ = BX::BindCrossContextSingletonInstance<ProjectileSignals>(binder);
    // A skirmish saves nothing.
    BX::BindCrossContextSingleton<ISaveStore>(
        binder, std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
    // One stream for the records' ids and every draw of the fight.
    random_ = std::make_shared<Pcg32Random>(seed);
    BX::BindCrossContextSingleton<IRandom>(binder, std::shared_ptr<IRandom>(random_));

    const auto pools = BX::BindCrossContextSingletonInstance<IObjectPoolModel, CustomPoolModel>(binder);
    pools_ = std::dynamic_pointer_cast<CustomPoolModel>(pools);
    GameContextLocator::SetPoolModel(pools);
    // Weapons read their statistics from the level's configuration.
    GameContextLocator::SetLevelConfigDataModel(
        BX::BindCrossContextSingletonInstance<ILevelConfigDataModel, LevelConfigDataModel>(binder));
    entityData_ = BX::BindCrossContextSingletonInstance<IEntityDataModel, EntityDataModel>(binder);
    unitModel_ = BX::BindCrossContextSingletonInstance<IRuntimeUnitModel, RuntimeUnitModel>(binder);
}

// The unit manager's mediator first, so a new unit has its object before the others hear of it.
void SkirmishContext::MapManagerMediators() {
    mediationBinder->Bind<UnitManagerView>().To<UnitManagerMediator>();
    mediationBinder->Bind<ProjectileManagerView>().To<ProjectileManagerMediator>();
    mediationBinder->Bind<EnemyClusterManagerView>().To<EnemyClusterManagerMediator>();
}

void SkirmishContext::Launch() {
    MVCContext::Launch();
    if (!scenario) {
        return;
    }
    Random::SetSource(random_);
    recorder_ = std::make_shared<SkirmishRecorder>(*gameplaySignals_, *projectileSignals_);
    recorder_->Start();
    if (const auto* table = Resources::Load<RD_PoolHelper>(RD_PoolHelper::kPath)) {
        SkirmishDeployment::FillPools(*scenario, *table, *pools_);
    }
    SkirmishDeployment::PlaceUnits(*scenario, *entityData_, *unitModel_, *random_);
    // As a level starts: the projectile manager listens to every unit, the clusters are drawn.
    levelSignals_->LevelStart.Dispatch();
    driver_ = std::make_shared<SkirmishDriver>(*gameplaySignals_, *unitModel_);
    driver_->Start();
    updateProvider->AddUpdate(UpdateAction::Of(driver_.get(), &SkirmishDriver::Tick));
}

void SkirmishContext::OnRemove() {
    if (driver_) {
        updateProvider->RemoveUpdate(UpdateAction::Of(driver_.get(), &SkirmishDriver::Tick));
    }
    MVCContext::OnRemove();
    Random::SetSource(nullptr);
    GameContextLocator::Reset();
}

}  // namespace sv
