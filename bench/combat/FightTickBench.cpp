// A fight's tick: 40 soldiers and 10 tanks against 120 enemies in 6 clusters of 20. An enemy
// of the engaged cluster falls every few ticks through its own death event, so the army keeps
// finishing one cluster and seeking the next; once all have fallen they stand up again. One
// tick of the fight per iteration, the units themselves not ticked.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/context/MVCContext.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/models/RuntimeLevelDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/models/UnitStackModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/data/vo/UnitStackBuildingVo.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/gameplay/combat/StartCombatCommand.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemorySaveStore.h"

namespace sv {
namespace {

// Soldiers stand ten to a row, so 40 make four rows; the 10 tanks are placed apart from them.
constexpr int kSoldiers = 40;
constexpr int kTanks = 10;
constexpr int kClusters = 6;
constexpr int kPerCluster = 20;
// At one death every 4 ticks, a cluster of 20 takes 80 ticks to fall.
constexpr int kTicksPerDeath = 4;
// Full health for both sides and also the damage of one blow, so a single hit kills and a single
// heal restores.
constexpr std::int32_t kHealth = 100;

// The fight's own tick, reachable from here.
class MeasuredFight : public StartCombatCommand {
public:
    // OnUpdate cannot be called from the benchmark directly; this passes the call on and adds
    // nothing to it.
    void Tick() { OnUpdate(); }
};

// Stands in for the game model with nothing but a status behind it. The pool helper is an empty
// Ref, so code run in this benchmark must not depend on pooled objects.
class StatusOnly : public IGameModel {
public:
    Ref<RD_GameStatus> Status() override { return Ref<RD_GameStatus>(&status_); }
    Ref<RD_PoolHelper> PoolHelper() override { return {}; }
    void Clear() override {}

private:
    RD_GameStatus status_;
};

// Ids are unique within a team: soldiers take army-0 to army-39, tanks army-40 to army-49, enemies
// enemy-0 to enemy-119. Only records outside team 0 are marked for clusters.
std::shared_ptr<UnitVo> Record(std::int32_t team, int index) {
    auto unit = std::make_shared<UnitVo>();
    unit->id = (team == 0 ? "army-" : "enemy-") + std::to_string(index);
    unit->team = team;
    unit->isCombatUnit = true;
    unit->shouldBeConsideredInCluster = team != 0;
    unit->unitStatsVo.healthLevels = {kHealth};
    unit->unitStatsVo.maxHealth = kHealth;
    unit->unitStatsVo.SetHealth(kHealth);
    return unit;
}

template <class T>
T* Spawn(const std::shared_ptr<UnitVo>& record, const Vector3& at) {
    GameObject* object = GameObject::Create(record->id);
    object->transform()->SetPosition(at);
    T* unit = object->AddComponent<T>();
    // The record is given its object before the unit is given the record, so SetVo already finds
    // the two linked.
    record->gameObjectRef = Ref<GameObject>(object);
    unit->SetVo(record);
    return unit;
}

class Fight {
public:
    Fight() {
        Debug::SetConsoleEnabled(false);
        // Clears whatever an earlier benchmark in the same process left in the engine before a new
        // context is made.
        Engine::Reset();
        context_ = MVCContext::Create<MVCContext>(GameObject::Create("LevelContext"));
        InjectionBinder& binder = *context_->injectionBinder();
        binder.Bind<ISaveStore>().ToValue(std::make_shared<MemorySaveStore>());
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        // The fixture keeps this same object, so the listeners it adds below hear what the fight
        // dispatches.
        binder.Bind<GameplaySignals>().ToValue(gameplay_);
        binder.Bind<LevelSignals>().ToValue(std::make_shared<LevelSignals>());
        binder.Bind<UISignals>().ToValue(std::make_shared<UISignals>());
        binder.Bind<IGameModel>().ToValue(std::make_shared<StatusOnly>());
        binder.Bind<IEntityDataModel>().To<EntityDataModel>().ToSingleton();
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        binder.Bind<IUnitStackModel>().To<UnitStackModel>().ToSingleton();
        binder.Bind<IRuntimeHqModel>().To<RuntimeHqModel>().ToSingleton();
        binder.Bind<IRuntimeLevelDataModel>().To<RuntimeLevelDataModel>().ToSingleton();
        Engine::Step(0.0f);  // the context's updater starts
        BuildArmy(binder);
        BuildEnemies();
        // Answers a request at once with the same six clusters, fallen members included, in place
        // of a real calculation. It must be listening before the fight runs, as must the attack
        // listener below.
        gameplay_->RequestCalculateEnemyClusters.AddListener([this] {
            gameplay_->OnEnemyClustersCalculated.Dispatch(clusters_);
        });
        auto data = binder.GetInstance<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
        data->enemyUnitCount = kClusters * kPerCluster;  // no kill is counted here: never won
        // Remembers the latest cluster the army was sent against, which is where KillOneEngaged
        // looks for its next victim.
        gameplay_->OnPlayerUnitsStartedAttacking.AddListener(
            [this](const UnitClusterVo& cluster) { engaged_ = cluster; });
        fight_ = context_->commandBinder->RunCommand<MeasuredFight>();
    }
    ~Fight() {
        // The command is removed while its context and the engine still exist; the rest follows in
        // that order.
        fight_->Remove();
        fight_.reset();
        context_.reset();
        Engine::Reset();
    }

    void Tick() {
        fight_->Tick();
        // Ticks 4, 8, 12 and so on also kill one enemy. This happens inside the timed loop, so the
        // reported time includes a share of the deaths.
        if (++ticks_ % kTicksPerDeath == 0) {
            KillOneEngaged();
        }
    }

private:
    void BuildArmy(InjectionBinder& binder) {
        const auto hq = binder.GetInstance<IRuntimeHqModel>();
        const auto stacks = binder.GetInstance<IUnitStackModel>();
        for (const BuildingType type : {BuildingType::SOLIDER_STACK, BuildingType::TANK_STACK}) {
            auto stack = std::make_shared<UnitStackBuildingVo>();
            // The id is the type's name, and the literals "SOLIDER_STACK" and "TANK_STACK" below
            // must match it for units to reach their stack.
            stack->id = Enum<BuildingType>::ToString(type);
            stack->buildingType = type;
            hq->AddBuilding(stack);
        }
        for (int i = 0; i < kSoldiers; ++i) {
            const auto record = Record(0, i);
            // Fills a grid ten wide: soldier 23 stands at x 3, z 2.
            Spawn<FootSolider>(record, {static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
            stacks->AddUnitStack(record, "SOLIDER_STACK");
        }
        for (int i = 0; i < kTanks; ++i) {
            const auto record = Record(0, kSoldiers + i);
            // Tanks stand in one line behind the soldiers, 3 apart, from x 0 to x 27.
            Spawn<TankUnit>(record, {static_cast<float>(i * 3), 0, -5});
            stacks->AddUnitStack(record, "TANK_STACK");
        }
    }
    void BuildEnemies() {
        for (int c = 0; c < kClusters; ++c) {
            UnitClusterVo cluster;
            cluster.clusterId = c;
            // Centres lie 12 apart on x, and each block is five wide and four deep, so
            // neighbouring clusters stay 8 apart.
            cluster.clusterCenter = {static_cast<float>(c * 12), 0, 40};
            cluster.soliders = std::make_shared<std::vector<ClusterSoldier>>();
            for (int m = 0; m < kPerCluster; ++m) {
                // Numbers run on across clusters: member 3 of cluster 2 is enemy-43.
                const auto record = Record(1, c * kPerCluster + m);
                auto* enemy = Spawn<FootSolider>(
                    record, cluster.clusterCenter + Vector3(static_cast<float>(m % 5), 0,
                                                            static_cast<float>(m / 5)));
                // The member list is held by a shared pointer, so the copies in clusters_ and
                // engaged_ refer to the same members and see the same deaths.
                cluster.soliders->push_back({Ref<Behaviour>(enemy), record});
                enemies_.push_back(enemy);
            }
            clusters_.push_back(cluster);
        }
    }
    // Kills the first living member of the engaged cluster. With none left it does nothing while
    // enemies live elsewhere, which leaves the fight time to engage the next cluster; once all 120
    // are dead it revives them, so the benchmark can run for any number of iterations.
    void KillOneEngaged() {
        // Empty until the first attack order arrives.
        if (engaged_.soliders) {
            for (const ClusterSoldier& member : *engaged_.soliders) {
                if (!member.unitVo->unitStatsVo.isDead()) {
                    // The cast holds because BuildEnemies stored a FootSolider behind each of
                    // these references.
                    static_cast<BaseUnitMono*>(member.unit.get())->TakeDamage(kHealth);
                    return;
                }
            }
        }
        bool anyAlive = false;
        for (const BaseUnitMono* enemy : enemies_) {
            anyAlive = anyAlive || !enemy->isDead();
        }
        if (!anyAlive) {
            for (BaseUnitMono* enemy : enemies_) {
                enemy->Heal(kHealth);
            }
        }
    }

    std::shared_ptr<MVCContext> context_;
    std::shared_ptr<GameplaySignals> gameplay_ = std::make_shared<GameplaySignals>();
    std::shared_ptr<MeasuredFight> fight_;
    std::vector<UnitClusterVo> clusters_;
    std::vector<BaseUnitMono*> enemies_;
    UnitClusterVo engaged_;
    int ticks_ = 0;
};

void BM_FightTick(benchmark::State& state) {
    // Built before the loop and destroyed after it, so neither setup nor teardown is timed.
    Fight fight;
    for (auto _ : state) {
        fight.Tick();
    }
}
BENCHMARK(BM_FightTick);

}  // namespace
}  // namespace sv
