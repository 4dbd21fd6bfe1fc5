/*
 * Gives currency tests a battlefield, a tag pool behind a counter and a visual manager view
 * injected with signals and models. A wallet change or a signal makes the view draw tags through
 * CountingPool, which forwards to the battlefield's pool and keeps the tally that tests read.
 * SetUp leaves the mediator out; a test that needs signal handling calls RegisterMediator after
 * it. Time moves only when the test steps the engine, usually through Run.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/PlayerModel.h"
#include "game/data/models/RuntimeBuildingModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/currency/CurrencyRigs.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/entities/managers/CurrencyVisualManagerMediator.h"
#include "game/entities/managers/CurrencyVisualManagerView.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/game/data/models/HqModelTestSupport.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {

// The pool as the manager sees it, counting what it hands out and takes back per key.
class CountingPool : public IObjectPoolModel {
public:
    explicit CountingPool(IObjectPoolModel& pool) : pool_(pool) {}

    void Pool(const std::string& key, const GameObject* prefab, int count) override { pool_.Pool(key, prefab, count); }
    GameObject* Get(const std::string& key, bool withParent = false) override {
        // A null from the pool adds nothing to the tally, so Taken counts objects really handed
        // out and not requests.
        GameObject* object = pool_.Get(key, withParent);
        taken[key] += object != nullptr ? 1 : 0;
        return object;
    }
    GameObject* Get(const std::string& key, Transform* parent) override {
        GameObject* object = pool_.Get(key, parent);
        taken[key] += object != nullptr ? 1 : 0;
        return object;
    }
    void Return(GameObject* object) override {
        // Returns are tallied by object name and takes by pool key, so the two match only while a
        // pooled object keeps its key as its name. The object must not be null.
        returned[object->name()] += 1;
        pool_.Return(object);
    }
    // Not tallied: objects put away this way still count as out.
    void HideAll() override { pool_.HideAll(); }
    bool Has(const std::string& key) const override { return pool_.Has(key); }

    // Indexing the map adds a missing key with 0, so asking before the first take is fine, but the
    // method cannot be const.
    int Taken() { return taken["DogTag"]; }
    int Returned() { return returned["DogTag"]; }
    int Out() { return Taken() - Returned(); }

    std::map<std::string, int> taken;
    std::map<std::string, int> returned;

private:
    // Not owned; the wrapped pool must outlive this counter.
    IObjectPoolModel& pool_;
};

// A battlefield with 80 pooled tags and a currency visual manager wired to the level's
// signals and models, as the level context wires it.
class CurrencyTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        RegisterTemplate(
            "DogTag",
            [](GameObject& go) {
                ObjectBuilder root(go);
                CurrencyRigs::BuildDogTag(root);
            },
            CurrencyRigs::kDogTagPoolCount);
        // The counter is what gets bound, so whatever is injected with the pool interface goes
        // through the tally.
        counting = std::make_shared<CountingPool>(pool);
        binder.Bind<IObjectPoolModel>().ToValue(std::shared_ptr<IObjectPoolModel>(counting));
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(std::make_shared<MemorySaveStore>()));
        binder.Bind<ModelSignals>().ToValue(modelSignals);
        binder.Bind<LevelSignals>().ToValue(levelSignals);
        binder.Bind<GameplaySignals>().ToValue(gameplaySignals);
        binder.Bind<IEntityDataModel>().ToValue(std::shared_ptr<IEntityDataModel>(std::make_shared<test::FakeEntityData>()));
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder.Bind<IRuntimeHqModel>().To<RuntimeHqModel>().ToSingleton();
        binder.Bind<IRuntimeBuildingModel>().To<RuntimeBuildingModel>().ToSingleton();
        // The models are singletons, so a change a test makes through these pointers reaches
        // whatever else the binder gives them to. They are requested only after the values above
        // are bound.
        playerModel = binder.GetInstance<IPlayerModel>();
        hqModel = binder.GetInstance<IRuntimeHqModel>();
        buildingModel = binder.GetInstance<IRuntimeBuildingModel>();
        // With the limit off, capacity plays no part in tests that load the player with many tags,
        // such as 30.
        playerModel->PlayerCurrency()->hasCapacity = false;

        GameObject* managers = GameObject::Create("CurrencyVisualManager");
        // The object stays inactive while the view is added and injected, so activating it finds
        // the dependencies in place. The test does the injecting itself, hence no automatic
        // registration.
        managers->SetActive(false);
        view = managers->AddComponent<CurrencyVisualManagerView>();
        view->SetAutoRegisterWithContext(false);
        binder.Inject(*view);
        managers->SetActive(true);
        binder.Bind<CurrencyVisualManagerView*>().ToValue(view);
    }

    // The mediator is removed first, while the battlefield and its pool still exist.
    void TearDown() override {
        if (mediator != nullptr) {
            mediator->OnRemove();
        }
        BattlefieldTest::TearDown();
    }

    // Registers the mediator the way the mediation binder does.
    void RegisterMediator() {
        mediator = view->gameObject()->AddComponent<CurrencyVisualManagerMediator>();
        // Injection precedes OnRegister so that the mediator's members are filled in when it
        // starts to work.
        binder.Inject(*mediator);
        mediator->OnRegister();
    }
    void RemoveMediator() {
        mediator->OnRemove();
        // Cleared so that TearDown does not call OnRemove a second time.
        mediator = nullptr;
    }

    // Frames of `dt` until `seconds` of game time have passed.
    static void Run(float seconds, float dt = 0.02f) {
        // Time is rounded up to whole frames: 0.05 s at 0.02 takes three steps, 0.06 s. The small
        // margin absorbs float error, so 0.1 s takes five steps even when the sum lands just below
        // 0.1. A dt of zero would never finish.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            Engine::Step(dt);
        }
    }

    static TransformVo PoseAt(const Vector3& position, const Quaternion& rotation = Quaternion::identity()) {
        return TransformVo(position, rotation, Vector3::one(), true);
    }

    InjectionBinder binder;
    std::shared_ptr<CountingPool> counting;
    std::shared_ptr<ModelSignals> modelSignals = std::make_shared<ModelSignals>();
    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    std::shared_ptr<GameplaySignals> gameplaySignals = std::make_shared<GameplaySignals>();
    std::shared_ptr<IPlayerModel> playerModel;
    std::shared_ptr<IRuntimeHqModel> hqModel;
    std::shared_ptr<IRuntimeBuildingModel> buildingModel;
    // Both are components owned by their game object. The mediator is null unless RegisterMediator
    // has run.
    CurrencyVisualManagerView* view = nullptr;
    CurrencyVisualManagerMediator* mediator = nullptr;
};

}  // namespace sv
