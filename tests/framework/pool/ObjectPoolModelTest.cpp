/*
 * Checks a pool of game objects that are copied from templates and kept by key: filling it,
 * handing objects out, taking them back and refusing what does not belong. Probe behaviours on the
 * templates write each hook to a trace owned by the fixture, which shows the order of hook and
 * activation. The pool is resolved by its interface and cast to the concrete class so that tests
 * can read its container and idle counts. The last test joins the pool to a context, where handing
 * out and returning a view registers and removes its mediators.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/pool/BasePoolObject.h"
#include "framework/pool/ObjectPoolModel.h"
#include "framework/view/MVCPoolableView.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/Mediator.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

// Notes each pool hook with whether its object was active at that moment.
class TagProbe : public BasePoolObject {
public:
    // Static because templates create the probes. It points into the running fixture and is null
    // between tests, when hooks are not noted.
    static inline Trace* trace = nullptr;
    void OnGetFromPool() override { Note("get"); }
    void OnReturnFromPool() override { Note("return"); }

private:
    void Note(const std::string& hook) {
        if (trace != nullptr) {
            // Looks at the whole parent chain, so an object that is active itself but sits under
            // an inactive parent is noted as inactive. A full entry reads "get active DogTag".
            trace->push_back(hook + (gameObject()->activeInHierarchy() ? " active" : " inactive") +
                             " " + PoolKey());
        }
    }
};

// Adds only a type of its own, which tells a copy of the crate template from a copy of the tag
// template.
class CrateProbe : public TagProbe {};
// Has no pool hooks, so the pool must refuse objects that carry nothing else.
class Plain : public Behaviour {};

class ObjectPoolModelTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TagProbe::trace = &trace;
        Resources::RegisterTemplate("Test/DogTag", [](ObjectBuilder& t) { t.Add<TagProbe>(); });
        Resources::RegisterTemplate("Test/Crate", [](ObjectBuilder& t) { t.Add<CrateProbe>(); });
        Resources::RegisterTemplate("Test/Plain", [](ObjectBuilder& t) { t.Add<Plain>(); });
        binder.Bind<IObjectPoolModel>().To<ObjectPoolModel>().ToSingleton();
        pool = std::dynamic_pointer_cast<ObjectPoolModel>(binder.GetInstance<IObjectPoolModel>());
    }
    void TearDown() override {
        // Cleared before the base teardown, so a hook called from there cannot write to this
        // fixture's trace.
        TagProbe::trace = nullptr;
        FrameworkTest::TearDown();
    }

    static GameObject* Template(const char* path) { return Resources::Load<GameObject>(path); }

    Trace trace;
    InjectionBinder binder;
    std::shared_ptr<ObjectPoolModel> pool;
};

TEST_F(ObjectPoolModelTest, GetActivatesThenTellsAndReturnTellsThenDeactivates) {
    pool->Pool("DogTag", Template("Test/DogTag"), 2);
    EXPECT_EQ(pool->container()->name(), "PoolObjects");
    EXPECT_EQ(pool->container()->scene().name(), SceneManager::kSurvivorSceneName);

    GameObject* first = pool->Get("DogTag");
    GameObject* second = pool->Get("DogTag");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "DogTag");
    pool->Return(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->container()->transform());
    // "Active" in both kinds of entry fixes the order: activation comes before the get hook, and
    // deactivation comes after the return hook.
    EXPECT_EQ(trace, (Trace{"get active DogTag", "get active DogTag", "return active DogTag"}));
    EXPECT_EQ(pool->Get("DogTag"), first) << "idle objects come back oldest first";
}

TEST_F(ObjectPoolModelTest, GrowsByOneWhenDryAndKeepsTheFirstTemplate) {
    LogCapture capture;
    // Asking for an unknown key gives null and a warning, and does not create the key.
    EXPECT_EQ(pool->Get("Missing"), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "Not object in pool with key Missing"));
    EXPECT_FALSE(pool->Has("Missing"));

    // A count of zero makes no objects but still sets the key's template.
    pool->Pool("Drop", Template("Test/DogTag"), 0);
    // Adds one crate under the same key without replacing the template, so the first Get gives the
    // crate and the growth after it copies the tag.
    pool->Pool("Drop", Template("Test/Crate"), 1);
    EXPECT_EQ(pool->idleCount("Drop"), 1u);
    GameObject* crate = pool->Get("Drop");
    EXPECT_NE(crate->GetComponent<CrateProbe>(), nullptr);
    GameObject* grown = pool->Get("Drop");
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Warning,
                                  "Not enough object in pool with key Drop. Instantiating."));
    EXPECT_EQ(grown->GetComponent<CrateProbe>(), nullptr) << "growth copies the first template";
}

TEST_F(ObjectPoolModelTest, HandedOutObjectsComeBackOnceWhateverTheirParents) {
    GameObject* hidden = GameObject::Create("HiddenArea");
    hidden->SetActive(false);
    pool->Pool("DogTag", Template("Test/DogTag"), 1);
    // The requested parent is inactive, so the object is handed out without being active in the
    // hierarchy.
    GameObject* tag = pool->Get("DogTag", hidden->transform());
    EXPECT_EQ(tag->transform()->parent(), hidden->transform());
    EXPECT_FALSE(tag->activeInHierarchy());

    LogCapture capture;
    pool->Return(tag);
    EXPECT_EQ(pool->idleCount("DogTag"), 1u) << "an object under an inactive parent still returns";
    // The object is idle already, so this only warns: the idle count stays at 1 and the trace
    // gains no second return entry.
    pool->Return(tag);
    EXPECT_EQ(pool->idleCount("DogTag"), 1u);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "You cant return DogTag"));
    EXPECT_EQ(trace, (Trace{"get inactive DogTag", "return inactive DogTag"}));
}

TEST_F(ObjectPoolModelTest, ObjectsWithoutAPoolableBehaviourAreRefused) {
    LogCapture capture;
    // The refusal leaves nothing behind, not even the key.
    pool->Pool("Plain", Template("Test/Plain"), 1);
    EXPECT_FALSE(pool->Has("Plain"));
    EXPECT_TRUE(
        capture->Contains(LogType::Error, "You cant create Plain. IPoolable class is missing"));
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<Plain>();
    // Never came from the pool and has no hooks, so it is reported and left active.
    pool->Return(loose);
    EXPECT_TRUE(
        capture->Contains(LogType::Error, "You cant destroy Loose. IPoolable class is missing"));
    EXPECT_TRUE(loose->activeSelf());
}

TEST_F(ObjectPoolModelTest, ObjectOfAnotherKeyIsLeftAloneAndHideAllHidesIdleOnly) {
    pool->Pool("DogTag", Template("Test/DogTag"), 2);
    GameObject* tag = pool->Get("DogTag");
    // Return goes by the key stored on the object, so an unknown key leaves it active and calls no
    // hook.
    tag->GetComponent<TagProbe>()->SetPoolKey("Unknown");
    pool->Return(tag);
    EXPECT_TRUE(tag->activeSelf());
    EXPECT_EQ(trace, (Trace{"get active DogTag"}));

    GameObject* idle = pool->Get("DogTag");
    pool->Return(idle);
    // Switched on by hand while idle, to give HideAll something to hide; `tag` was never taken
    // back, so it must stay visible.
    idle->SetActive(true);
    pool->HideAll();
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_TRUE(tag->activeSelf());
}

// A pooled view registers when it is handed out and unregisters when it goes back.
class PooledUnitView : public MVCPoolableView {};
class PooledUnitMediator : public Mediator {
public:
    // Both mediator classes count here, so one view adds two to each total.
    static inline int registered = 0;
    static inline int removed = 0;
    void OnRegister() override { ++registered; }
    void OnRemove() override { ++removed; }
};
class PooledUnitSoundMediator : public Mediator {
public:
    void OnRegister() override { ++PooledUnitMediator::registered; }
    void OnRemove() override { ++PooledUnitMediator::removed; }
};

// Every mediator goes with the registration, so each one is made and registered afresh on
// the next use.
TEST_F(ObjectPoolModelTest, PoolableViewsRegisterOnGetAndLeaveOnReturn) {
    PooledUnitMediator::registered = PooledUnitMediator::removed = 0;
    Resources::RegisterTemplate("Test/Unit", [](ObjectBuilder& t) { t.Add<PooledUnitView>(); });
    ResetTestContext<1>();
    // Set before the root is made, so that the context finds the hook when it maps its bindings.
    TestContext<1>::onMapBindings = [](TestContext<1>& context) {
        context.mediationBinder->Bind<PooledUnitView>()
            .To<PooledUnitMediator>()
            .To<PooledUnitSoundMediator>();
    };
    auto* root = MakeRoot<1>("LevelRoot");
    pool->Pool("Unit", Template("Test/Unit"), 1);
    // Filling the pool makes the view but must not register it; that waits for Get.
    EXPECT_EQ(PooledUnitMediator::registered, 0);

    for (int round = 1; round <= 2; ++round) {
        GameObject* unit = pool->Get("Unit", root->transform());
        // Two mediators per round: 2 after the first and 4 after the second, so reuse of the view
        // registers them again.
        EXPECT_EQ(PooledUnitMediator::registered, 2 * round);
        EXPECT_NE(unit->GetComponent<PooledUnitMediator>(), nullptr);
        EXPECT_NE(unit->GetComponent<PooledUnitSoundMediator>(), nullptr);
        pool->Return(unit);
        EXPECT_EQ(PooledUnitMediator::removed, 2 * round);
        // Asks for the base type, so null means that neither mediator is left on the object.
        EXPECT_EQ(unit->GetComponent<Mediator>(), nullptr);
    }
    ResetTestContext<1>();
}

}  // namespace
}  // namespace sv::test
