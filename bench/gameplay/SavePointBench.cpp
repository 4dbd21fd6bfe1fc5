/*
 * Times a full save of a filled level into an SQLite store in a temporary folder. For each run the
 * fixture registers the data pack, opens the store, binds the models in a fresh context and fills
 * them with buildings and units. The timed loop then alternates between moving the units with the
 * clock stopped and running the save command with it going. Teardown releases the context and the
 * store before it deletes the folder they worked in.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/context/MVCContext.h"
#include "game/data/config/CD_PlayerHqConfig.h"
#include "game/data/config/RD_GameStatus.h"
#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/EntityVoExt.h"
#include "game/data/models/BossRewardedModel.h"
#include "game/data/models/BuildingUnlockHistoryModel.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/RuntimeBuildingModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/level/SaveGameCommand.h"
#include "game/data/models/AnalyticsModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/store/IClock.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/SqliteSaveStore.h"

namespace sv {
namespace {

constexpr int kUnits = 300;
// The first 120 units go into the stack; as the three kinds take turns, that is 40 of each.
constexpr int kStacked = 120;

// A level in play on the device's own database: the shipped base of 20 headquarters
// buildings and 300 units from the shipped templates, a third of them in stacks.
class SavePointFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        Debug::SetLogEnabled(false);
        // Templates are registered first because FillLevel clones its buildings and units from
        // them; the first fault reported ends the setup.
        if (const auto faults = RegisterDataPack(); !faults.empty()) {
            state.SkipWithError(faults.front().c_str());
            return;
        }
        // The process id keeps two benchmark processes out of each other's folder. Removing the
        // folder before opening means that records left by an earlier run with the same id are not
        // loaded or counted in the timing.
        folder_ = std::filesystem::temp_directory_path() /
                  ("sv-savepoint-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        store_ = std::make_shared<SqliteSaveStore>(
            SqliteDatabase::Open(folder_, clock_));
        context_ = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
        // Bind must come before FillLevel, which gets its models from this binder and adds units
        // through units_, set at the end of Bind.
        Bind(*context_->injectionBinder());
        FillLevel(*context_->injectionBinder());
    }
    void TearDown(benchmark::State&) override {
        // The context goes first because its binder was given a second owner of the store;
        // resetting store_ alone would not release it. The folder is deleted last, after both have
        // let go.
        context_.reset();
        store_.reset();
        Engine::Reset();
        std::filesystem::remove_all(folder_);
        Debug::SetLogEnabled(true);
    }

protected:
    void SavePoint() { context_->commandBinder->RunCommand<SaveGameCommand>(); }

    // Units move between save points, as in play: the store must write every record anew.
    void MoveUnits() {
        for (const auto& unit : units_->AllUnits()) {
            unit->cachedPosition.x += 0.25f;
        }
    }
    std::size_t UnitCount() const { return units_->AllUnits().size(); }

private:
    void Bind(InjectionBinder& binder) {
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(store_));
        binder.Bind<IRandom>().ToValue(std::shared_ptr<IRandom>(random_));
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        binder.Bind<IGameModel>().To<GameModel>().ToSingleton();
        binder.Bind<IEntityDataModel>().To<EntityDataModel>().ToSingleton();
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        binder.Bind<IRuntimeHqModel>().To<RuntimeHqModel>().ToSingleton();
        binder.Bind<IRuntimeBuildingModel>().To<RuntimeBuildingModel>().ToSingleton();
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<IUnitStackModel>().To<UnitStackModel>().ToSingleton();
        binder.Bind<IRuntimeLevelDataModel>().To<RuntimeLevelDataModel>().ToSingleton();
        binder.Bind<IBuildingUnlockHistoryModel>().To<BuildingUnlockHistoryModel>().ToSingleton();
        binder.Bind<IAnalyticsModel>().To<AnalyticsModel>().ToSingleton();
        binder.Bind<IIAPModel>().To<IAPModel>().ToSingleton();
        binder.Bind<IBossRewardedModel>().To<BossRewardedModel>().ToSingleton();
        units_ = binder.GetInstance<IRuntimeUnitModel>();
        binder.GetInstance<IGameModel>()->Status()->SetValue(GameStatus::ON_IDLE);
    }

    void FillLevel(InjectionBinder& binder) {
        const auto entities = binder.GetInstance<IEntityDataModel>();
        const auto hq = binder.GetInstance<IRuntimeHqModel>();
        for (const BuildingPlacement& placement : hq->GetConfig()) {
            // The cast gives null when the data under this key is not a headquarters building.
            auto building = EntityVoExt::CloneNewInstance(
                std::dynamic_pointer_cast<HqBuildingVo>(
                    entities->GetDataFor(placement.buildingPoolKey)),
                *random_, placement.placementName);
            // Without a clone, a blank building gets its own GUID, so each placement in the config
            // still adds one building.
            if (!building) {
                building = std::make_shared<HqBuildingVo>();
                EntityVoExt::GenerateGuid(*building, *random_, placement.placementName);
            }
            BuildingVoExt::ApplyPlacementData(*building, placement);
            hq->AddBuilding(building);
        }
        const auto stacks = binder.GetInstance<IUnitStackModel>();
        // Looked up only after the loop above has added the buildings, since the stack is one of
        // them.
        const auto stack = hq->GetBuildingByType(BuildingType::SOLIDER_STACK);
        const PoolKey kinds[] = {PoolKey::Solider_Rifle_F, PoolKey::Solider_Rifle_E,
                                 PoolKey::Tank_1_F};
        for (int i = 0; i < kUnits; ++i) {
            const auto unit = EntityVoExt::CloneNewInstance(
                std::dynamic_pointer_cast<UnitVo>(entities->GetDataFor(kinds[i % 3])), *random_);
            // A kind without usable unit data is skipped, so fewer than kUnits may be added. The
            // "units" counter reports the number really in the model.
            if (!unit) {
                continue;
            }
            // Spreads the units along a line so that no two share a position: unit 100 stands at x
            // 37, z -113.
            unit->cachedPosition = {i * 0.37f, 0.0f, i * -1.13f};
            units_->AddUnit(unit);
            // If the config places no stack building, the units are still added but none is
            // stacked.
            if (stack && i < kStacked) {
                stacks->AddUnitStack(unit, stack->id);
            }
        }
    }

    // Declared before store_, so it is destroyed after it; the database is opened with this clock.
    SystemClock clock_;
    std::filesystem::path folder_;
    std::shared_ptr<SqliteSaveStore> store_;
    // The fixed seed makes the sequence of random numbers the same in each process run.
    std::shared_ptr<Pcg32Random> random_ = std::make_shared<Pcg32Random>(11);
    std::shared_ptr<MVCContext> context_;
    std::shared_ptr<IRuntimeUnitModel> units_;
};

// One save point: the ten models and the flag in one transaction (goal: under 10 ms).
BENCHMARK_DEFINE_F(SavePointFixture, BM_SavePointOf300UnitsAnd20Headquarters)
(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Done with the clock stopped, so the changes to the units are not charged to the save.
        MoveUnits();
        state.ResumeTiming();
        SavePoint();
    }
    state.counters["units"] = static_cast<double>(UnitCount());
}
BENCHMARK_REGISTER_F(SavePointFixture, BM_SavePointOf300UnitsAnd20Headquarters)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
