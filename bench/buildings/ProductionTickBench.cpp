/*
 * Times one update of the building production command when nothing is due to spawn. SetUp binds
 * the models, sets the level's status, creates seven buildings, fills the soldier stack and only
 * then runs the command, so that it starts on a finished headquarters. The benchmark loop calls
 * the command's update directly and steps no engine frames. TearDown takes these apart in reverse,
 * the command before its context and the context before the engine.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/context/MVCContext.h"
#include "game/data/ext/EntityVoExt.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/buildings/SpawnerBuildingsUpdaterCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

// Serves both as the soldier stack's capacity and as the number of soldiers put in it, which is
// what makes the stack exactly full.
constexpr std::int32_t kStackedSoldiers = 40;

// The production tick, reachable from here.
class MeasuredProduction : public SpawnerBuildingsUpdaterCommand {
public:
    // OnUpdate is out of the benchmark's reach on the command itself; the subclass forwards to it
    // without adding work of its own.
    void Tick() { OnUpdate(); }
};

// The four tents and the hangar built, each with its scene object from its template, the
// soldier stack full with 40 and the tank stack empty: every tick skips the tents and
// refreshes the hangar's bar.
class ProductionTickFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        Debug::SetLogEnabled(false);
        if (const auto faults = RegisterDataPack(); !faults.empty()) {
            // After this call the measured loop runs no iterations, so Tick never meets the
            // production_ that was left null.
            state.SkipWithError(faults.front().c_str());
            return;
        }
        context_ = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
        InjectionBinder& binder = *context_->injectionBinder();
        Bind(binder);
        BuildArmyBuildings(binder);
        production_ = context_->commandBinder->RunCommand<MeasuredProduction>();
    }
    void TearDown(benchmark::State&) override {
        // Null when SetUp stopped at a data fault. Otherwise the command is removed while its
        // context still exists.
        if (production_) {
            production_->Remove();
        }
        production_.reset();
        context_.reset();
        Engine::Reset();
        Debug::SetLogEnabled(true);
    }

protected:
    void Tick() { production_->Tick(); }

private:
    void Bind(InjectionBinder& binder) {
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        binder.Bind<GameplaySignals>().ToValue(std::make_shared<GameplaySignals>());
        binder.Bind<LevelSignals>().ToValue(std::make_shared<LevelSignals>());
        binder.Bind<UISignals>().ToValue(std::make_shared<UISignals>());
        binder.Bind<IGameModel>().To<GameModel>().ToSingleton();
        binder.Bind<IEntityDataModel>().To<EntityDataModel>().ToSingleton();
        binder.Bind<IRuntimeHqModel>().To<RuntimeHqModel>().ToSingleton();
        binder.Bind<IRuntimeLevelDataModel>().To<RuntimeLevelDataModel>().ToSingleton();
        binder.Bind<IUnitStackModel>().To<UnitStackModel>().ToSingleton();
        // Status and enemy count are in place before the command first runs: an idle level with
        // one enemy on it.
        binder.GetInstance<IGameModel>()->Status()->SetValue(GameStatus::ON_IDLE);
        binder.GetInstance<IRuntimeLevelDataModel>()->runtimeLevelDataVo()->enemyUnitCount = 1;
    }

    void BuildArmyBuildings(InjectionBinder& binder) {
        const auto entities = binder.GetInstance<IEntityDataModel>();
        const auto hq = binder.GetInstance<IRuntimeHqModel>();
        // Five spawners, the four tents and the hangar, and the two stacks that take in their
        // units.
        for (const PoolKey key : {PoolKey::HQ_Tent_1, PoolKey::HQ_Tent_2, PoolKey::HQ_Tent_3,
                                  PoolKey::HQ_Tent_4, PoolKey::HQ_TankHangar_1,
                                  PoolKey::HQ_SoliderStack_1, PoolKey::HQ_Tank_Stack_1}) {
            // A copy is changed below, not the shared entity record, so a second SetUp does not
            // start from altered data.
            auto building = EntityVoExt::CloneNewInstance(
                std::dynamic_pointer_cast<HqBuildingVo>(entities->GetDataFor(key)), random_);
            building->buildingStatsVo.buildingLevel = 1;
            GameObject* object =
                Object::Instantiate(Resources::Load<GameObject>("Prefabs/" + Enum<PoolKey>::ToString(key)));
            building->gameObjectRef = object;
            object->GetComponent<BaseEntityMono>()->SetVo(building);
            hq->AddBuilding(building);
        }
        // Not one of them due while measured.
        for (const auto& building : hq->AllHqBuildings()) {
            // The cast passes over buildings that do not spawn, such as the stacks. For the others
            // the wait for the next unit starts from now.
            if (auto spawner = std::dynamic_pointer_cast<SpawnerBuildingVo>(building)) {
                spawner->lastSpawnTime = Time::time();
            }
        }
        auto soldiers = std::dynamic_pointer_cast<UnitStackBuildingVo>(
            hq->GetBuildingByType(BuildingType::SOLIDER_STACK));
        // One entry gives the stack a single capacity of 40, which the loop below fills to 40 of
        // 40. No unit is added to the tank stack.
        soldiers->maxUnitCountLevels = {kStackedSoldiers};
        const auto stacks = binder.GetInstance<IUnitStackModel>();
        for (std::int32_t i = 0; i < kStackedSoldiers; ++i) {
            // Bare records without scene objects, each with its own id, from "soldier-0" to
            // "soldier-39", and filed under the stack building's id.
            auto unit = std::make_shared<UnitVo>();
            unit->id = "soldier-" + std::to_string(i);
            unit->unitType = UnitType::FOOT_SOLIDER;
            stacks->AddUnitStack(unit, soldiers->id);
        }
    }

    // Used only for cloning the buildings; it is not bound in the injector.
    Pcg32Random random_{11};
    std::shared_ptr<MVCContext> context_;
    std::shared_ptr<MeasuredProduction> production_;
};

// One production tick with 5 spawners and a full 40-unit stack (goal: under 10 µs).
BENCHMARK_DEFINE_F(ProductionTickFixture, BM_ProductionTick)(benchmark::State& state) {
    for (auto _ : state) {
        Tick();
    }
}
BENCHMARK_REGISTER_F(ProductionTickFixture, BM_ProductionTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
