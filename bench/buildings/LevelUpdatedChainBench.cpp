/*
 * Times the dispatch of OnHqBuildingLevelUpdated with fourteen commands bound to it, for a tent in
 * a headquarters of up to 15 buildings. SetUp registers the data pack, makes a context, binds
 * in-memory stores, signals and models, ties the commands to the signal and fills the headquarters
 * model with cloned buildings. That order matters, because binding the commands and building the
 * headquarters both use objects that Bind fetches from the injector. Nothing is undone between
 * iterations, so a later dispatch meets the state an earlier one left.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/context/MVCContext.h"
#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/EntityVoExt.h"
#include "game/data/models/BuildingUnlockHistoryModel.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/HqUnlockConfigModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/RankDataModel.h"
#include "game/data/models/RuntimeBuildingModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/TutorialModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/services/EntityIdSource.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/buildings/ChangePlayerWeaponUsingAmmoBuildingCommand.h"
#include "game/gameplay/buildings/OverrideAirportBuildingLevelCommand.h"
#include "game/gameplay/buildings/OverrideNukeBuildingLevelCommand.h"
#include "game/gameplay/buildings/SyncPlayerRankWithRankAreaCommand.h"
#include "game/gameplay/buildings/UpdateBuildingUpgradeSlotVisibilityCommand.h"
#include "game/gameplay/buildings/UpdateBuildingVisibilityCommand.h"
#include "game/gameplay/buildings/UpdateBuildingVisualsForUnlockLevelCommand.h"
#include "game/gameplay/buildings/UpdateStatueBuildingAvailabilityCommand.h"
#include "game/gameplay/buildings/UpgradeTankStackerCommand.h"
#include "game/gameplay/combat/SpawnLifeSaverUnitsCommand.h"
#include "game/gameplay/combat/UpdateStackedUnitsSoldiersWeaponCommand.h"
#include "game/gameplay/mounts/EnableMountCommand.h"
#include "game/gameplay/mounts/UpdatePlayerMountCommand.h"
#include "game/gameplay/tutorials/ShowAmmoUpgradeTutorialCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

// An upper limit: BuildHeadquarters stops once the model holds this many, and ends with fewer if
// the placements run out first.
constexpr std::size_t kBuildings = 15;

// The shipped headquarters cut to 15 buildings, each with its scene object from its
// template, and the fourteen commands of the level-updated chain bound as the level binds
// them.
class LevelUpdatedChainFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        // Logging is off while measuring, so that log output does not count towards the time;
        // TearDown turns it on again.
        Debug::SetLogEnabled(false);
        // The buildings are cloned from the data pack, so a fault in it ends SetUp before anything
        // is built, and the first fault becomes the benchmark's error text.
        if (const auto faults = RegisterDataPack(); !faults.empty()) {
            state.SkipWithError(faults.front().c_str());
            return;
        }
        context_ = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
        Bind(*context_->injectionBinder());
        BindChain();
        BuildHeadquarters(*context_->injectionBinder());
    }
    void TearDown(benchmark::State&) override {
        // The context is let go before the engine is reset, since it was created on a GameObject
        // of that engine.
        context_.reset();
        Engine::Reset();
        Debug::SetLogEnabled(true);
    }

protected:
    // Sends the same tent every time. The signal is the object the chain was bound to, so this one
    // call sets off the commands.
    void RunChain() { modelSignals_->OnHqBuildingLevelUpdated.Dispatch(building_); }
    std::size_t BuildingCount() const { return hq_->AllHqBuildings().size(); }

private:
    void Bind(InjectionBinder& binder) {
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
        binder.Bind<IPlayerPrefs>().ToValue(std::shared_ptr<IPlayerPrefs>(std::make_shared<MemoryPlayerPrefs>()));
        // The injected generator is the same object that clones the buildings, so commands that
        // draw from it continue the sequence where the cloning stopped.
        binder.Bind<IRandom>().ToValue(std::shared_ptr<IRandom>(random_));
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        binder.Bind<GameplaySignals>().ToValue(std::make_shared<GameplaySignals>());
        binder.Bind<IGameModel>().To<GameModel>().ToSingleton();
        binder.Bind<IEntityDataModel>().To<EntityDataModel>().ToSingleton();
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        binder.Bind<IRuntimeHqModel>().To<RuntimeHqModel>().ToSingleton();
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<IBuildingUnlockHistoryModel>().To<BuildingUnlockHistoryModel>().ToSingleton();
        binder.Bind<IHqUnlockConfigModel>().To<HqUnlockConfigModel>().ToSingleton();
        binder.Bind<IRankDataModel>().To<RankDataModel>().ToSingleton();
        binder.Bind<IUnitStackModel>().To<UnitStackModel>().ToSingleton();
        // The strike buildings' grants read the purchases and the tutorials.
        binder.Bind<IIAPModel>().To<IAPModel>().ToSingleton();
        binder.Bind<ITutorialModel>().To<TutorialModel>().ToSingleton();
        binder.Bind<TutorialSignals>().ToValue(std::make_shared<TutorialSignals>());
        // The ammunition building's hint is an updater: it reads the level's signals.
        binder.Bind<LevelSignals>().ToValue(std::make_shared<LevelSignals>());
        binder.Bind<UISignals>().ToValue(std::make_shared<UISignals>());
        binder.Bind<CameraSignals>().ToValue(std::make_shared<CameraSignals>());
        // The life savers' new records take their ids from the ids in play.
        binder.Bind<IRuntimeBuildingModel>().To<RuntimeBuildingModel>().ToSingleton();
        binder.Bind<EntityIdSource>().ToSingleton();
        // Fetched from the injector rather than made apart, so the fixture dispatches on, and
        // fills, the same objects the commands are given.
        modelSignals_ = binder.GetInstance<ModelSignals>();
        hq_ = binder.GetInstance<IRuntimeHqModel>();
    }

    void BindChain() {
        // The commands hang on the signal instance itself, so modelSignals_ must already be set
        // when this runs.
        MVCCommandBinding& chain = context_->commandBinder->Bind(modelSignals_->OnHqBuildingLevelUpdated);
        chain.To<SyncPlayerRankWithRankAreaCommand>()
            .To<UpdateBuildingVisibilityCommand>()
            .To<UpdateBuildingVisualsForUnlockLevelCommand>()
            .To<UpgradeTankStackerCommand>()
            .To<ChangePlayerWeaponUsingAmmoBuildingCommand>()
            .To<SpawnLifeSaverUnitsCommand>()
            .To<UpdateBuildingUpgradeSlotVisibilityCommand>()
            .To<EnableMountCommand>()
            .To<UpdatePlayerMountCommand>()
            .To<OverrideNukeBuildingLevelCommand>()
            .To<OverrideAirportBuildingLevelCommand>()
            .To<UpdateStatueBuildingAvailabilityCommand>()
            .To<ShowAmmoUpgradeTutorialCommand>()
            .To<UpdateStackedUnitsSoldiersWeaponCommand>();
    }

    void BuildHeadquarters(InjectionBinder& binder) {
        const auto entities = binder.GetInstance<IEntityDataModel>();
        // Placements are taken in the order the configuration lists them, so the cut keeps the
        // first ones that can be built.
        for (const BuildingPlacement& placement : hq_->GetConfig()) {
            // Tested against the model's own count before each placement, so skipped placements do
            // not use up a place among the 15.
            if (hq_->AllHqBuildings().size() == kBuildings) {
                break;
            }
            // Each placement gets its own copy of the record, so applying placement data or
            // raising a level leaves the shared entity data as it was. The cast gives null when
            // the entity is not a headquarters building.
            auto building = EntityVoExt::CloneNewInstance(
                std::dynamic_pointer_cast<HqBuildingVo>(entities->GetDataFor(placement.buildingPoolKey)),
                *random_, placement.placementName);
            if (!building) {
                continue;
            }
            BuildingVoExt::ApplyPlacementData(*building, placement);
            // The template's path comes from the pool key's name: HQ_Tent_1 loads
            // "Prefabs/HQ_Tent_1".
            const auto* prefab = Resources::Load<GameObject>(
                "Prefabs/" + Enum<PoolKey>::ToString(building->poolKey));
            // A building without a template still joins the model and counts towards the 15; it
            // just has no scene object.
            if (prefab != nullptr) {
                GameObject* object = Object::Instantiate(prefab);
                // The link is made both ways: the record refers to its object, and the object's
                // entity component is given the record.
                building->gameObjectRef = object;
                object->GetComponent<BaseEntityMono>()->SetVo(building);
            }
            hq_->AddBuilding(building);
        }
        // Looked up only after the loop, because the tent has to be among the buildings that were
        // added.
        building_ = hq_->GetBuildingByType(BuildingType::TENT);
    }

    // A fixed seed keeps the random draws repeatable from one run of the program to the next.
    std::shared_ptr<Pcg32Random> random_ = std::make_shared<Pcg32Random>(7);
    std::shared_ptr<MVCContext> context_;
    std::shared_ptr<ModelSignals> modelSignals_;
    std::shared_ptr<IRuntimeHqModel> hq_;
    std::shared_ptr<HqBuildingVo> building_;
};

// The whole chain for one tent of the headquarters (goal: under 50 µs).
BENCHMARK_DEFINE_F(LevelUpdatedChainFixture, BM_LevelUpdatedChainForOneBuilding)
(benchmark::State& state) {
    for (auto _ : state) {
        RunChain();
    }
    // Reports how many buildings the model really holds, so a timing taken with fewer than 15 can
    // be recognised.
    state.counters["buildings"] = static_cast<double>(BuildingCount());
}
BENCHMARK_REGISTER_F(LevelUpdatedChainFixture, BM_LevelUpdatedChainForOneBuilding)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
