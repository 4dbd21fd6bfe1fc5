/*
 * Checks the object pool over the life of a pooled object: filled from a template, taken with Get,
 * and given back by Return or HideAll. An object handed out with a parent is tracked as spawned,
 * and HideAll brings back those alone; one taken without a parent is for the caller to return.
 * Probe counts the pool hooks, so the tests can tell a real hand-over from a call that did
 * nothing. Further tests cover double returns, wrong keys and objects lost with their scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pool/BasePoolObject.h"
#include "game/data/models/CustomPoolModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/data/models/ModelTestSupport.h"

namespace sv::test {
namespace {

// Counts its pool hooks.
class Probe : public BasePoolObject {
public:
    int gets = 0;
    int returns = 0;
    void OnGetFromPool() override { ++gets; }
    void OnReturnFromPool() override { ++returns; }
};
// A type of its own, so a test can tell which of two templates an object was made from.
class OtherProbe : public Probe {};
// Not a BasePoolObject, which makes a template that carries it unfit for pooling.
class Plain : public Behaviour {};

constexpr const char* kKey = "HQ_Tent_1";

class CustomPoolModelTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Resources::RegisterTemplate("Test/T", [](ObjectBuilder& t) { t.Add<Probe>(); });
        Resources::RegisterTemplate("Test/U", [](ObjectBuilder& t) { t.Add<OtherProbe>(); });
        Resources::RegisterTemplate("Test/Plain", [](ObjectBuilder& t) { t.Add<Plain>(); });
        pool = Make<IObjectPoolModel, CustomPoolModel>();
    }

    static GameObject* Template(const char* path) { return Resources::Load<GameObject>(path); }
    // Dereferences without a check, so it is meant for objects known to carry a Probe.
    static Probe& ProbeOf(GameObject* object) { return *object->GetComponent<Probe>(); }

    std::shared_ptr<CustomPoolModel> pool;
};

TEST_F(CustomPoolModelTest, TheFirstTemplateStaysAndAnEmptyPoolGrowsWithIt) {
    pool->Pool(kKey, Template("Test/T"), 3);
    pool->Pool(kKey, Template("Test/U"), 2);
    EXPECT_TRUE(pool->Has(kKey));
    // A second Pool call on the same key adds to the idle objects: 3 + 2 = 5.
    EXPECT_EQ(pool->idleCount(kKey), 5u);

    std::vector<GameObject*> taken;
    for (int i = 0; i < 5; ++i) {
        taken.push_back(pool->Get(kKey));
    }
    EXPECT_EQ(pool->idleCount(kKey), 0u);
    // The sixth Get finds nothing idle and makes a new object. It must come out like a stocked
    // one: named after its key, told of the hand-over once, and kept under the container as no
    // parent was given.
    GameObject* grown = pool->Get(kKey);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->GetComponent<OtherProbe>(), nullptr) << "grown from t, not u";
    EXPECT_EQ(grown->name(), kKey);
    EXPECT_EQ(ProbeOf(grown).PoolKey(), kKey);
    EXPECT_EQ(ProbeOf(grown).gets, 1);
    EXPECT_EQ(grown->transform()->parent(), pool->container()->transform());
}

TEST_F(CustomPoolModelTest, KeysWithoutAPoolAndTemplatesWithoutAPoolableGiveNothing) {
    LogCapture capture;
    EXPECT_EQ(pool->Get("Missing"), nullptr);
    EXPECT_FALSE(pool->Has("Missing"));
    pool->Pool("Plain", Template("Test/Plain"), 2);
    // A refused template leaves no pool behind, not even an empty one, so the Get below fails as
    // for an unknown key.
    EXPECT_FALSE(pool->Has("Plain"));
    EXPECT_EQ(pool->Get("Plain"), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Error, "IPoolable class is missing"));
}

TEST_F(CustomPoolModelTest, OnlyObjectsHandedOutWithAParentComeBackOnHideAll) {
    pool->Pool(kKey, Template("Test/T"), 2);
    GameObject* level = GameObject::Create("Level");

    // With true in place of a parent, the object comes out without its OnGetFromPool hook being
    // run.
    GameObject* loose = pool->Get(kKey, true);
    EXPECT_EQ(ProbeOf(loose).gets, 0) << "the caller places it and tells it";
    GameObject* placed = pool->Get(kKey, level->transform());
    EXPECT_EQ(placed->transform()->parent(), level->transform());
    EXPECT_EQ(ProbeOf(placed).gets, 1);
    EXPECT_EQ(pool->spawnedCount(), 1u);

    pool->HideAll();
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_EQ(placed->transform()->parent(), pool->container()->transform());
    EXPECT_EQ(ProbeOf(placed).returns, 1);
    // Both objects were out and one came back. The loose one is not tracked, so HideAll leaves it
    // active.
    EXPECT_EQ(pool->idleCount(kKey), 1u);
    EXPECT_EQ(pool->spawnedCount(), 0u);
}

TEST_F(CustomPoolModelTest, ReturningAnIdleObjectAgainDoesNothing) {
    pool->Pool(kKey, Template("Test/T"), 1);
    GameObject* object = pool->Get(kKey);
    pool->Return(object);
    // The second call must neither queue the object again nor run its hook again.
    pool->Return(object);
    EXPECT_EQ(pool->idleCount(kKey), 1u);
    EXPECT_EQ(ProbeOf(object).returns, 1);

    // Even switched on by someone else while it waits, it is queued once.
    object->SetActive(true);
    // The object is active here but still queued, so the active flag alone cannot decide whether a
    // return is due.
    pool->Return(object);
    EXPECT_EQ(pool->idleCount(kKey), 1u);
    object->SetActive(false);
    EXPECT_EQ(pool->Get(kKey), object);
    // The queue held one entry, so this second Get has to make a new object. A double entry would
    // hand out the same one again.
    EXPECT_NE(pool->Get(kKey), object) << "one object is never handed to two callers";
}

// The game switches objects off while they are out (a building not yet unlocked, a weapon
// hidden while riding); they come back all the same, by hand or with the level's end.
TEST_F(CustomPoolModelTest, AnObjectSwitchedOffWhileOutStillComesBack) {
    pool->Pool(kKey, Template("Test/T"), 2);
    GameObject* level = GameObject::Create("Level");
    GameObject* placed = pool->Get(kKey, level->transform());
    GameObject* loose = pool->Get(kKey);
    placed->SetActive(false);
    loose->SetActive(false);

    // Returned before HideAll runs, so loose is queued ahead of placed, which the last two lines
    // rely on.
    pool->Return(loose);
    pool->HideAll();
    EXPECT_EQ(pool->idleCount(kKey), 2u);
    EXPECT_EQ(placed->transform()->parent(), pool->container()->transform());
    EXPECT_EQ(ProbeOf(placed).returns, 1);
    EXPECT_EQ(ProbeOf(loose).returns, 1);
    EXPECT_EQ(pool->spawnedCount(), 0u);
    EXPECT_EQ(pool->Get(kKey), loose) << "oldest first";
    EXPECT_EQ(pool->Get(kKey), placed);
}

TEST_F(CustomPoolModelTest, AnObjectWhoseKeyHasNoPoolIsLoggedAndLeftAlone) {
    pool->Pool(kKey, Template("Test/T"), 1);
    GameObject* level = GameObject::Create("Level");
    GameObject* object = pool->Get(kKey, level->transform());
    // Changes the key while the object is out, so Return looks for a pool that does not exist. It
    // has to find that out before it touches the object: active state, parent and hook count stay
    // as they were.
    ProbeOf(object).SetPoolKey("Elsewhere");
    LogCapture capture;
    pool->Return(object);
    EXPECT_TRUE(capture->Contains(LogType::Error, "No pool has the key Elsewhere"));
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform()->parent(), level->transform());
    EXPECT_EQ(ProbeOf(object).returns, 0);
}

TEST_F(CustomPoolModelTest, AnObjectDestroyedWithItsSceneIsDroppedAndThePoolLivesOn) {
    SceneManager::RegisterScene("Test/Level", [](Scene) { GameObject::Create("Root"); });
    SceneManager::RegisterScene("Test/Other", [](Scene) {});
    pool->Pool(kKey, Template("Test/T"), 2);
    SceneManager::LoadScene("Test/Level");
    Engine::Step(1.0f / 60.0f);
    GameObject* root = SceneManager::GetSceneByName("Test/Level").GetRootGameObjects().at(0);
    // Parented to the scene's root so that it goes down with that scene. Ref tests false once its
    // object is destroyed, where a raw pointer would dangle.
    const Ref<GameObject> out = pool->Get(kKey, root->transform());

    SceneManager::LoadScene("Test/Other");
    Engine::Step(1.0f / 60.0f);
    Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(out) << "taken down with its scene";
    ASSERT_NE(pool->container(), nullptr);
    // The container lives in the survivor scene, so changing levels does not take the idle objects
    // with it.
    EXPECT_EQ(pool->container()->scene().name(), SceneManager::kSurvivorSceneName);
    EXPECT_EQ(pool->idleCount(kKey), 1u);

    // The object it had tracked is gone, so HideAll must drop the entry without using it.
    pool->HideAll();
    EXPECT_EQ(pool->spawnedCount(), 0u);
    // The first Get takes the one idle object left, 2 - 1 = 1, and the second has to make a new
    // one.
    EXPECT_NE(pool->Get(kKey), nullptr);
    EXPECT_NE(pool->Get(kKey), nullptr) << "grows again after the loss";
}

TEST_F(CustomPoolModelTest, LogSpawnedNamesEveryPlacedObjectInRed) {
    pool->Pool(kKey, Template("Test/T"), 1);
    GameObject* level = GameObject::Create("Level");
    // Handed out with a parent, as objects taken without one are not tracked and would not be
    // listed.
    pool->Get(kKey, level->transform());
    LogCapture capture;
    pool->LogSpawned();
    EXPECT_TRUE(capture->Contains(LogType::Log, "<color=red> HQ_Tent_1 </color>"));
}

}  // namespace
}  // namespace sv::test
