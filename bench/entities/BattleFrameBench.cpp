// A level's battle frame: two facing blocks of foot soldiers with their enemies in their
// vicinities, fighting on their own through the unit and projectile managers as the level wires
// them, too strong to die while measured. One Engine::Step per iteration, physics included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/pool/ObjectPoolModel.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/RuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "game/entities/managers/ProjectileManagerMediator.h"
#include "game/entities/managers/ProjectileManagerRig.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/managers/UnitManagerMediator.h"
#include "game/entities/managers/UnitManagerView.h"
#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Time.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/Random.h"

namespace sv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kColumns = 15;
constexpr float kSpacing = 1.5f;
constexpr float kGap = 8.0f;
// Against the rifle's damage of 10 this is worth 100 million hits, and it still fits a signed
// 32-bit integer.
constexpr std::int32_t kHealth = 1'000'000'000;
// Three seconds at 60 frames a second, run in Battle's constructor and so before the timed loop.
constexpr int kWarmUpFrames = 180;

// The rifle row of the level's weapon table; nothing else is read in a fight.
class RifleTable : public ILevelConfigDataModel {
public:
    RifleTable() {
        rifle_->weaponType = WeaponType::MAUSER_RIFLE;
        rifle_->bulletKey = PoolKey::Bullet_Mauser;
        rifle_->damageChance = 0.5f;
        rifle_->fireDelay = 1.0f;
        rifle_->damage = 10;
        rifle_->projectileSpeed = 40.0f;
        rifle_->shootRange = 30.0f;
    }
    PoolKey GetPlayerPoolKey() override { return PoolKey::PlayerPrefab; }
    const LevelVo& GetLevelCycled(std::int32_t) override { return level_; }
    const LevelSetupVo& GetLevelSetup(std::int32_t) override { return setup_; }
    const LevelSetupVo& GetLevelSetup(std::string_view) override { return setup_; }
    // For a type other than the rifle this overwrites the caller's pointer with null and returns
    // false. Rifle callers all get the same shared object, so a change made through one pointer
    // shows in the others.
    bool GetWeaponConfig(WeaponType type, std::shared_ptr<WeaponVo>& weapon) override {
        weapon = type == WeaponType::MAUSER_RIFLE ? rifle_ : nullptr;
        return weapon != nullptr;
    }

private:
    std::shared_ptr<WeaponVo> rifle_ = std::make_shared<WeaponVo>();
    LevelVo level_;
    LevelSetupVo setup_;
};

// Sets up the whole fight in its constructor and takes it down in its destructor. The engine, the
// random source, the fixed step and the context locator are global, so two battles alive at once
// would overwrite each other's setup.
class Battle {
public:
    explicit Battle(int units) {
        Debug::SetConsoleEnabled(false);
        Engine::Reset();
        Time::SetFixedDeltaTime(kFrame);
        Random::SetSource(std::make_shared<Pcg32Random>());
        // Seeds the source installed on the line above, so each battle starts from the same random
        // sequence.
        Random::InitState(7);
        GameContextLocator::SetPoolModel(pool_);
        GameContextLocator::SetLevelConfigDataModel(std::make_shared<RifleTable>());
        // Integer division: 300 units give 150 a side, and an odd count would lose one.
        const int perSide = units / 2;
        FillPools(perSide);
        Bind();
        MakeManagers();
        // Sent after MakeManagers, so that whatever the mediators attach in OnRegister is in place
        // when the signal goes out.
        levelSignals_->LevelStart.Dispatch();
        const std::vector<FootSolider*> friends = Block(0, perSide);
        const std::vector<FootSolider*> enemies = Block(1, perSide);
        // Both blocks must exist before either side is engaged, because each call needs the other
        // side's full list.
        Engage(friends, enemies);
        Engage(enemies, friends);
        Engine::StepFrames(kWarmUpFrames, 60.0f);
    }
    ~Battle() {
        // The mediators are components held by raw pointer, so OnRemove has to run before the
        // engine is reset. They go in the reverse of the order they were registered in.
        projectileMediator_->OnRemove();
        unitMediator_->OnRemove();
        Engine::Reset();
        GameContextLocator::SetPoolModel(nullptr);
        GameContextLocator::SetLevelConfigDataModel(nullptr);
    }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    const ProjectileManagerView& projectiles() const { return *projectiles_; }

private:
    // Pools one soldier prefab per team and a rifle prefab that both teams share, hence twice
    // perSide. With 300 units that asks for 150 soldiers of each team and 300 rifles.
    void FillPools(int perSide) {
        for (const auto& [key, team] :
             {std::pair{"Solider_Rifle_F", 0}, std::pair{"Solider_Rifle_E", 1}}) {
            GameObject* prefab = GameObject::Create(key);
            ObjectBuilder root(*prefab);
            BuildFootSoldier(root, {team, {3.4f, 3.6f, 3.8f}});
            // Switched off before it is pooled, so the prefab itself does not take part in the
            // battle.
            prefab->SetActive(false);
            pool_->Pool(key, prefab, perSide);
        }
        GameObject* rifle = GameObject::Create("MAUSER_RIFLE");
        rifle->AddComponent<MauserWeapon>()->weaponType = WeaponType::MAUSER_RIFLE;
        rifle->SetActive(false);
        pool_->Pool("MAUSER_RIFLE", rifle, perSide * 2);
    }

    // The binder gets the same LevelSignals object that the constructor later dispatches on, so
    // injected listeners hear LevelStart. The unit model is fetched last, once the other bindings
    // it could ask for exist.
    void Bind() {
        binder_.Bind<IObjectPoolModel>().ToValue(std::shared_ptr<IObjectPoolModel>(pool_));
        binder_.Bind<ISaveStore>().ToValue(
            std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
        binder_.Bind<ModelSignals>().ToValue(modelSignals_);
        binder_.Bind<GameplaySignals>().ToValue(std::make_shared<GameplaySignals>());
        binder_.Bind<LevelSignals>().ToValue(levelSignals_);
        binder_.Bind<ProjectileSignals>().ToValue(std::make_shared<ProjectileSignals>());
        binder_.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        unitModel_ = binder_.GetInstance<IRuntimeUnitModel>();
    }

    // As the level scene holds them: the unit manager first.
    void MakeManagers() {
        GameObject* unitObject = GameObject::Create("UnitManager");
        unitObject->SetActive(false);
        units_ = unitObject->AddComponent<UnitManagerView>();
        unitMediator_ = Register<UnitManagerMediator>(*unitObject, units_);

        GameObject* projectileObject = GameObject::Create("ProjectileManager");
        ObjectBuilder rig(*projectileObject);
        projectileObject->SetActive(false);
        projectiles_ = &ProjectileManagerRig::Build(rig);
        projectileMediator_ = Register<ProjectileManagerMediator>(*projectileObject, projectiles_);
    }

    // Expects the object to be inactive, so that the view is injected before it is activated. The
    // view is then bound under its pointer type, which must happen before the mediator is injected
    // if the mediator is to receive it. OnRegister comes last, when the mediator has its
    // dependencies.
    template <class TMediator, class TView>
    TMediator* Register(GameObject& object, TView* view) {
        view->SetAutoRegisterWithContext(false);
        binder_.Inject(*view);
        object.SetActive(true);
        binder_.template Bind<TView*>().ToValue(view);
        auto* mediator = object.AddComponent<TMediator>();
        binder_.Inject(*mediator);
        mediator->OnRegister();
        return mediator;
    }

    // A block of soldiers facing the other side across the gap.
    std::vector<FootSolider*> Block(std::int32_t team, int count) {
        std::vector<FootSolider*> block;
        const float direction = team == 0 ? -1.0f : 1.0f;
        for (int i = 0; i < count; ++i) {
            auto vo = std::make_shared<UnitVo>();
            vo->id = "unit-" + std::to_string(team) + "-" + std::to_string(i);
            vo->team = team;
            vo->poolKey = team == 0 ? PoolKey::Solider_Rifle_F : PoolKey::Solider_Rifle_E;
            vo->isCombatUnit = true;
            vo->weaponType = WeaponType::MAUSER_RIFLE;
            vo->unitStatsVo.healthLevels = {kHealth};
            vo->unitStatsVo.SetHealth(1);
            // Columns run from -7.5 to 6.5 spacings: soldier 0 stands at x = -11.25 and soldier 14
            // at 9.75. Both teams use the same formula, so their columns line up.
            const float x = (static_cast<float>(i % kColumns) - kColumns / 2.0f) * kSpacing;
            // The front row is 4 from the middle, which leaves the gap of 8 between the sides.
            // Soldiers 15 to 29 form the second row, at 5.5; team 0 takes the negative side.
            const float z = direction * (kGap / 2.0f + static_cast<float>(i / kColumns) * kSpacing);
            vo->cachedPosition = Vector3{x, 0.0f, z};
            vo->cachedRotation = Quaternion::LookRotation({0.0f, 0.0f, -direction}, Vector3::up());
            // The next line reads gameObjectRef, which this loop never sets: it has to be filled
            // by the time AddUnit returns.
            unitModel_->AddUnit(vo);
            auto* soldier = vo->gameObjectRef->GetComponent<FootSolider>();
            soldier->OnUnitVoUpdated();
            block.push_back(soldier);
        }
        return block;
    }

    // Works one way only, so the constructor calls it twice with the sides swapped. Every soldier
    // is handed the whole enemy list, so the work grows with the square of the count: 150 a side
    // means 22,500 entries per call.
    static void Engage(const std::vector<FootSolider*>& side,
                       const std::vector<FootSolider*>& enemies) {
        for (FootSolider* soldier : side) {
            soldier->AddUnitsToVicinity(enemies);
            for (AIFlags flag : {AIFlags::CAN_MOVE, AIFlags::CAN_AIM, AIFlags::CAN_ATTACK,
                                 AIFlags::CAN_MOVE_FOR_COMBAT}) {
                soldier->aiFeatures.SetFlag(flag, true);
            }
            // Comes last, so that a soldier left to fight on its own already has its enemies and
            // its flags.
            soldier->AllowAutonomousCombat(true);
        }
    }

    std::shared_ptr<ObjectPoolModel> pool_ = std::make_shared<ObjectPoolModel>();
    InjectionBinder binder_;
    std::shared_ptr<ModelSignals> modelSignals_ = std::make_shared<ModelSignals>();
    std::shared_ptr<LevelSignals> levelSignals_ = std::make_shared<LevelSignals>();
    std::shared_ptr<IRuntimeUnitModel> unitModel_;
    // The raw pointers from here down refer to components on engine objects; they must not be used
    // after the destructor resets the engine.
    UnitManagerView* units_ = nullptr;
    UnitManagerMediator* unitMediator_ = nullptr;
    ProjectileManagerView* projectiles_ = nullptr;
    ProjectileManagerMediator* projectileMediator_ = nullptr;
};

void BM_BattleFrame(benchmark::State& state) {
    // Read before Battle is built, because its constructor changes the step.
    const float fixedStep = Time::fixedDeltaTime();
    Battle battle(static_cast<int>(state.range(0)));
    // The warm-up has already fired shots; they are subtracted below.
    const std::int64_t firedBefore = battle.projectiles().shotsFired();
    double inFlight = 0.0;
    std::vector<double> frameTimes;
    // Reserved up front so that push_back does not reallocate in the middle of the timed loop.
    frameTimes.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Step(kFrame);
        frameTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        // Sampled after the frame's own clock has stopped, so it is left out of frameTimes, though
        // still inside the library's timing.
        inFlight += static_cast<double>(battle.projectiles().projectileList().size());
    }
    const auto frames = static_cast<double>(state.iterations());
    // The frames that bunch up matter to a player as much as the typical one.
    std::sort(frameTimes.begin(), frameTimes.end());
    if (!frameTimes.empty()) {
        // Picks an element of the sorted times by rounding the index down, without interpolating.
        // With 100 frames the median is index 49 (from 49.5) and p99 is index 98 (from 98.01). An
        // empty list would make size() - 1 wrap around, hence the check above.
        const auto at = [&](double share) {
            return frameTimes[static_cast<std::size_t>(share * static_cast<double>(frameTimes.size() - 1))];
        };
        state.counters["median_frame_ms"] = at(0.5);
        state.counters["p99_frame_ms"] = at(0.99);
        // Milliseconds to microseconds, shared among the units: a 3 ms median with 300 units gives
        // 10.
        state.counters["us_per_unit"] = at(0.5) * 1000.0 / static_cast<double>(state.range(0));
    }
    state.counters["shots_per_frame"] =
        static_cast<double>(battle.projectiles().shotsFired() - firedBefore) / frames;
    state.counters["shots_in_flight"] = inFlight / frames;
    // Battle's destructor does not put the step back, so it is done here.
    Time::SetFixedDeltaTime(fixedStep);
}
BENCHMARK(BM_BattleFrame)->Arg(300)->Arg(600)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
