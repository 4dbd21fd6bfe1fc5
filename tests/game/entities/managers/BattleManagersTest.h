/*
 * Provides the ground on which the unit and projectile managers are tested together, without a
 * level scene. SetUp fixes the random source, registers a pooled test unit and binds the signals,
 * the pool and the unit model in one binder. A test then makes the managers it needs, adds units
 * through the model and steps the engine, watching the tick counters, the hit rolls and the list
 * of the dead. The managers have to be made before units are added, since it is the unit manager
 * that spawns them. TearDown removes the mediators before the battlefield goes away.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {

// Draws as seeded, except the plain [0, 1] draws (the hit rolls) when one is fixed; counts
// them. Points and ranges keep their seeded draws.
class RollingRandom : public Pcg32Random {
public:
    // While empty, hit rolls come from the seeded source. Once set, each plain draw returns this
    // value until it is reset.
    std::optional<float> roll;
    int rolls = 0;

    // The draw is counted whether it is fixed or seeded, so a test can also tell that no roll took
    // place.
    float value() override {
        ++rolls;
        return roll ? *roll : Pcg32Random::value();
    }
    // Calls the base draw by its full name, which skips the override above: a range neither counts
    // as a roll nor takes the fixed value. A draw of 0.25 between 2 and 6 gives 3.
    float Range(float min, float maxInclusive) override {
        return min + (maxInclusive - min) * Pcg32Random::value();
    }
};

// A unit that counts its ticks and can run a step of its own inside them.
class TickingUnit : public BaseUnitMono {
public:
    int ticks = 0;
    int lateTicks = 0;
    int voUpdates = 0;
    // Runs inside UpdateTick, after the tick is counted, so a test can change the battle while the
    // units are being ticked.
    std::function<void()> onTick;

    void UpdateTick() override {
        ++ticks;
        if (onTick) {
            onTick();
        }
    }
    void LateUpdateTick() override { ++lateTicks; }
    void OnUnitVoUpdated() override { ++voUpdates; }
    // Pooled units are used again, so counts and a hook from an earlier life must not carry over.
    // A test has to set its hook after the unit has been spawned.
    void OnGetFromPool() override {
        BaseUnitMono::OnGetFromPool();
        ticks = lateTicks = voUpdates = 0;
        onTick = nullptr;
    }
};

// The level's unit and projectile managers wired to their signals and the unit model as the
// level context wires them, over pooled ticking units with a hit sphere on the unit layers.
class BattleManagersTest : public BattlefieldTest {
protected:
    static constexpr int kFlightParticles = 4;
    static constexpr const char* kUnitKey = "TestUnit";

    void SetUp() override {
        BattlefieldTest::SetUp();
        random = std::make_shared<RollingRandom>();
        Random::SetSource(random);
        // The seed is set once the new source is in place, so that every test starts from the same
        // sequence.
        Random::InitState(kSeed);
        RegisterTemplate(
            kUnitKey,
            [](GameObject& go) {
                ObjectBuilder root(go);
                // Sits on a unit layer with a sphere of radius 0.5, which the projectile manager's
                // cast mask from UnitLayers is meant to find.
                root.Layer(LayerMask::NameToLayer("Enemy"));
                root.Add<SphereCollider>().SetRadius(0.5f);
                root.Add<TickingUnit>();
            },
            8);
        // A pointer with an empty owner: the binder can hand out the pool, but never deletes it,
        // because it is a member of the fixture.
        binder.Bind<IObjectPoolModel>().ToValue(
            std::shared_ptr<IObjectPoolModel>(std::shared_ptr<void>(), &pool));
        binder.Bind<ISaveStore>().ToValue(
            std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
        binder.Bind<ModelSignals>().ToValue(modelSignals);
        binder.Bind<GameplaySignals>().ToValue(gameplaySignals);
        binder.Bind<LevelSignals>().ToValue(levelSignals);
        binder.Bind<ProjectileSignals>().ToValue(projectileSignals);
        binder.Bind<IRuntimeUnitModel>().To<RuntimeUnitModel>().ToSingleton();
        // The model is created only here, after the bindings above, so that whatever it has
        // injected is already there. As a singleton it is the same object that the managers get.
        unitModel = binder.GetInstance<IRuntimeUnitModel>();
        // Keeps the records in the order of death, and keeps them alive after their units are
        // gone.
        gameplaySignals->OnUnitDied.AddListener(
            [this](const std::shared_ptr<UnitVo>& unit) { died.push_back(unit); });
    }

    void TearDown() override {
        RemoveMediators();
        BattlefieldTest::TearDown();
    }

    // The unit manager first, as the level scene holds it.
    void MakeUnitManager() {
        GameObject* go = GameObject::Create("UnitManager");
        // Made inactive so that the view does not wake before it has been injected; Register
        // switches it on. The projectile manager is made in the same way.
        go->SetActive(false);
        units = go->AddComponent<UnitManagerView>();
        Register<UnitManagerView, UnitManagerMediator>(*go, units, unitMediator);
    }

    // The two counts let a test choose how many flight and hit effects there are, down to none.
    void MakeProjectileManager(int flightParticles = kFlightParticles,
                               int hitParticles = kFlightParticles) {
        GameObject* go = GameObject::Create("ProjectileManager");
        go->SetActive(false);
        projectiles = go->AddComponent<ProjectileManagerView>();
        projectiles->projectileCastMask = ProjectileManagerRig::UnitLayers();
        for (int i = 0; i < flightParticles; ++i) {
            projectiles->mauserParticles.emplace_back(Particle(go, "Flight_" + std::to_string(i)));
        }
        for (int i = 0; i < hitParticles; ++i) {
            projectiles->mauserHitParticles.emplace_back(Particle(go, "Hit_" + std::to_string(i)));
        }
        Register<ProjectileManagerView, ProjectileManagerMediator>(*go, projectiles,
                                                                   projectileMediator);
    }

    // Takes the mediators down in the reverse order of their making. Each pointer is cleared
    // afterwards, so a test may call this itself and TearDown then finds nothing left to do.
    void RemoveMediators() {
        if (projectileMediator != nullptr) {
            projectileMediator->OnRemove();
            projectileMediator = nullptr;
        }
        if (unitMediator != nullptr) {
            unitMediator->OnRemove();
            unitMediator = nullptr;
        }
    }

    // A record of the test unit on `team` at `at`, not yet in the model.
    std::shared_ptr<UnitVo> Record(std::int32_t team, const Vector3& at = {},
                                   std::int32_t health = 100) {
        auto vo = std::make_shared<UnitVo>();
        // The counter belongs to the fixture, so ids are unique within a test and start at
        // "unit-1" in each.
        vo->id = "unit-" + std::to_string(++lastId_);
        vo->team = team;
        vo->poolKey = PoolKey::TestUnit;
        vo->unitStatsVo.healthLevels = {health};
        vo->unitStatsVo.SetHealth(1);
        vo->cachedPosition = at;
        return vo;
    }
    // Added through the model: the unit manager spawns it.
    TickingUnit* Add(std::int32_t team, const Vector3& at = {}, std::int32_t health = 100) {
        auto vo = Record(team, at, health);
        unitModel->AddUnit(vo);
        // Relies on the unit being spawned before AddUnit returns. Without a unit manager the
        // record has no object and the result is null.
        return UnitOf(*vo);
    }
    static TickingUnit* UnitOf(const UnitVo& vo) {
        return vo.gameObjectRef ? vo.gameObjectRef->GetComponent<TickingUnit>() : nullptr;
    }
    std::size_t Idle() const { return pool.idleCount(kUnitKey); }

    static void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            Engine::Step(dt);
        }
    }

    InjectionBinder binder;
    std::shared_ptr<RollingRandom> random;
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    std::shared_ptr<GameplaySignals> gameplaySignals = std::make_shared<GameplaySignals>();
    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    std::shared_ptr<ProjectileSignals> projectileSignals = std::make_shared<ProjectileSignals>();
    std::shared_ptr<IRuntimeUnitModel> unitModel;
    // The views and mediators are components of their game objects, so these pointers do not own
    // them. They stay null until the matching Make method is called.
    UnitManagerView* units = nullptr;
    UnitManagerMediator* unitMediator = nullptr;
    ProjectileManagerView* projectiles = nullptr;
    ProjectileManagerMediator* projectileMediator = nullptr;
    std::vector<std::shared_ptr<UnitVo>> died;

private:
    // Wakes the view with its pool and registers its mediator as the mediation binder does.
    template <class TView, class TMediator>
    void Register(GameObject& go, TView* view, TMediator*& mediator) {
        // The mediator is added by hand below, so the view must not also register itself when it
        // wakes.
        view->SetAutoRegisterWithContext(false);
        binder.Inject(*view);
        go.SetActive(true);
        // The view is bound before the mediator is injected, so that the mediator can be given it.
        // OnRegister comes last, when all its injected members are filled.
        binder.Bind<TView*>().ToValue(view);
        mediator = go.AddComponent<TMediator>();
        binder.Inject(*mediator);
        mediator->OnRegister();
    }

    static ParticleSystem* Particle(GameObject* parent, const std::string& name) {
        auto* particle =
            GameObject::Create(name, parent->transform())->AddComponent<ParticleSystem>();
        // Without looping, an effect ends by itself: 0.2 s of emission plus 0.2 s of particle life
        // is 0.4 s at most, or 24 frames of 1/60 s.
        particle->main.loop = false;
        particle->main.duration = 0.2f;
        particle->main.startLifetime = 0.2f;
        particle->main.playOnAwake = false;
        return particle;
    }

    int lastId_ = 0;
};

}  // namespace sv
