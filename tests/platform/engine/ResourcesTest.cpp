/*
 * Checks how Resources turns paths into objects: templates built by registered code, assets made
 * by a registered function and text files below the assets root, loaded at once or through a
 * request. Object::Instantiate copies a template, moves the handles that point inside it over to
 * the copy and only then wakes it. The registry is static and shared, so the tests unregister the
 * paths and the scene they add, and SetUp sets the assets root anew after each reset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/EngineTest.h"
#include "stormvale/SourceDir.h"

namespace sv {
namespace {

// Covers the kinds of field a clone has to carry: a plain value, a handle into the template, a
// handle to something outside it and a list of handles.
class Soldier : public Behaviour {
public:
    float speed = 1.0f;
    Ref<Transform> muzzle;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> marks;
    bool sawMuzzleOnAwake = false;
    // Records at the moment of waking whether the muzzle already lies under this object. A handle
    // still pointing into the template would fail IsChildOf and leave the flag false.
    void Awake() override { sawMuzzleOnAwake = muzzle && muzzle->IsChildOf(*transform()); }
};

// A transform of a derived kind, as UI rects are.
class Panel : public Transform {
public:
    float width = 0.0f;
};

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp, whose Engine::Reset would drop the folder again.
        Resources::SetAssetsRoot(std::string(STORMVALE_SOURCE_DIR) +
                                 "/tests/platform/engine/fixtures/assets");
        // The builder captures this to count its runs, so TearDown has to unregister it before the
        // fixture goes.
        Resources::RegisterTemplate("Units/Soldier", [this](ObjectBuilder& t) {
            ++builds;
            ObjectBuilder body = t.Child("Body");
            Transform* muzzle = body.Child("WeaponPos").At({0, 1, 0.5f}).transform();
            t.Child("Disc").Active(false);
            auto& soldier = t.Add<Soldier>();
            soldier.speed = 3.0f;
            soldier.muzzle = muzzle;
            soldier.marks = {muzzle, body.transform()};
        });
    }
    void TearDown() override {
        Resources::Unregister("Units/Soldier");
        EngineTest::TearDown();
    }
    int builds = 0;
};

TEST_F(ResourcesTest, TemplatesAreBuiltOnceAndQueryableWithoutCallbacks) {
    auto* soldierTemplate = Resources::Load<GameObject>("Units/Soldier");
    ASSERT_NE(soldierTemplate, nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Units/Soldier"), soldierTemplate);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(soldierTemplate->name(), "Soldier");
    EXPECT_TRUE(soldierTemplate->isTemplate());
    Soldier* onTemplate = soldierTemplate->GetComponent<Soldier>();
    ASSERT_NE(onTemplate, nullptr);
    EXPECT_FALSE(onTemplate->sawMuzzleOnAwake);  // templates never wake
    EXPECT_FALSE(onTemplate->isActiveAndEnabled());
    // Loading puts nothing into the active scene, which still has no root objects.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    LogCapture capture;
    Object::Destroy(soldierTemplate);
    EXPECT_TRUE(capture->Contains(LogType::Error, "template"));
}

TEST_F(ResourcesTest, ClonesCarryFieldsAndPointIntoThemselves) {
    auto* soldierTemplate = Resources::Load<GameObject>("Units/Soldier");
    Ref<GameObject> elsewhere = GameObject::Create("elsewhere");
    soldierTemplate->GetComponent<Soldier>()->outside = elsewhere;

    GameObject* clone =
        Object::Instantiate(soldierTemplate, Vector3{5, 0, 0}, Quaternion::identity());
    ASSERT_NE(clone, nullptr);
    auto* soldier = clone->GetComponent<Soldier>();
    EXPECT_EQ(clone->name(), "Soldier(Clone)");
    EXPECT_FALSE(clone->isTemplate());
    EXPECT_EQ(soldier->speed, 3.0f);
    EXPECT_TRUE(soldier->sawMuzzleOnAwake);  // handles remapped before the wake
    EXPECT_EQ(soldier->muzzle.get(), clone->transform()->Find("Body/WeaponPos"));
    EXPECT_EQ(soldier->marks[1].get(), clone->transform()->Find("Body"));
    EXPECT_EQ(soldier->outside, elsewhere);  // outside the template: left as it was
    EXPECT_FALSE(clone->transform()->Find("Disc")->gameObject()->activeInHierarchy());
    // The clone's root is at (5, 0, 0), Body adds nothing and WeaponPos adds (0, 1, 0.5), which
    // gives (5, 1, 0.5).
    EXPECT_EQ(soldier->muzzle->position(), Vector3(5, 1, 0.5f));

    // Cloning the clone (a live object) goes the same way; so does asking by component.
    Soldier* again = Object::Instantiate(soldier, clone->transform());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform()->parent(), clone->transform());
    // The source's muzzle points into clone; the copy's must point below again, or the two
    // soldiers would share one muzzle.
    EXPECT_EQ(again->muzzle.get(), again->transform()->Find("Body/WeaponPos"));
}

TEST_F(ResourcesTest, InstantiateUnderAParentKeepsTheLocalPoseUnlessAsked) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    Resources::RegisterTemplate("Props/Crate", [](ObjectBuilder& t) { t.At({1, 0, 0}); });
    GameObject* local = Object::Instantiate(Resources::Load<GameObject>("Props/Crate"), parent);
    GameObject* world =
        Object::Instantiate(Resources::Load<GameObject>("Props/Crate"), parent, true);
    // The crate's own position is (1, 0, 0) and the parent's is (10, 0, 0). By default the crate's
    // is taken as local, giving x = 11; with true it is kept as the world position, giving x = 1.
    EXPECT_EQ(local->transform()->position(), Vector3(11, 0, 0));
    EXPECT_EQ(world->transform()->position(), Vector3(1, 0, 0));
    Resources::Unregister("Props/Crate");
}

// A path belongs to the code line that first registered it: that line may register it again
// (the pack registered anew), another line may not.
TEST_F(ResourcesTest, RegisteringATakenPathFromAnotherLineIsAnErrorNamingBoth) {
    // A CallSite takes the line it is constructed on, so these two have to stay on separate lines
    // to stand for different registrants.
    const CallSite first;
    const CallSite second;
    const auto at = [](std::int32_t x) {
        return [x](ObjectBuilder& t) { t.At({static_cast<float>(x), 0, 0}); };
    };
    LogCapture log;
    for (int again = 0; again < 2; ++again) {
        Resources::RegisterTemplate("Props/Barrel", at(1), first);
    }
    EXPECT_TRUE(log->Lines(LogType::Error).empty());

    Resources::RegisterTemplate("Props/Barrel", at(2), second);
    // An asset clashes with a template as well, because both kinds share one set of paths; this
    // call and the one above log the same text, hence two equal lines.
    Resources::RegisterAsset(
        "Props/Barrel", [] { return std::make_unique<TextAsset>("Barrel", "x"); }, second);
    const std::string clash = "Resources: \"Props/Barrel\" is registered by "
                              "tests/platform/engine/ResourcesTest.cpp:" +
                              std::to_string(first.line) +
                              " and again by tests/platform/engine/ResourcesTest.cpp:" +
                              std::to_string(second.line) + "; the first registration is kept.";
    EXPECT_EQ(log->Lines(LogType::Error), (std::vector<std::string>(2, clash)));
    auto* barrel = Resources::Load<GameObject>("Props/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->transform()->localPosition().x, 1.0f);

    // Freed, the path takes a registration from anywhere.
    Resources::Unregister("Props/Barrel");
    Engine::Reset();
    Resources::RegisterTemplate("Props/Barrel", at(2), second);
    // The count stays at 2, so the new registration logged nothing, and the load below gives x = 2
    // instead of the barrel loaded earlier with x = 1.
    EXPECT_EQ(log->Lines(LogType::Error).size(), 2u);
    EXPECT_EQ(Resources::Load<GameObject>("Props/Barrel")->transform()->localPosition().x, 2.0f);
    Resources::Unregister("Props/Barrel");
}

// A test's variant of a shipped file replaces it on purpose, without an error, and the shipped
// one comes back when its own line registers it again.
TEST_F(ResourcesTest, AReplacedAssetServesUntilItsRegistrantRegistersItAgain) {
    const CallSite owner;
    const auto text = [](std::string body) {
        // Captures the body by value, since the function returned here runs later, when the
        // parameter is gone.
        return [body] { return std::make_unique<TextAsset>("Drill", body); };
    };
    const auto loaded = [] { return Resources::Load<TextAsset>("Notes/Drill")->text(); };
    LogCapture log;
    Resources::RegisterAsset("Notes/Drill", text("shipped"), owner);
    // The replacement leaves owner as the registrant, which is why the same site can register the
    // path again below without an error.
    Resources::ReplaceAsset("Notes/Drill", text("variant"));
    EXPECT_EQ(loaded(), "variant");

    Engine::Reset();
    Resources::RegisterAsset("Notes/Drill", text("shipped"), owner);
    EXPECT_EQ(loaded(), "shipped");
    EXPECT_TRUE(log->Lines(LogType::Error).empty());
    Resources::Unregister("Notes/Drill");
}

TEST_F(ResourcesTest, ClonesKeepTheKindOfTheirTransforms) {
    Resources::RegisterTemplate("Screens/Game/Hud", [](ObjectBuilder& t) {
        // Child<Panel> makes the child's transform itself a Panel, and the static_cast relies on
        // that; on a plain Transform it would be undefined behaviour.
        static_cast<Panel*>(t.Child<Panel>("Bar").transform())->width = 320.0f;
    });
    GameObject* hud = Object::Instantiate(Resources::Load<GameObject>("Screens/Game/Hud"));
    auto* bar = dynamic_cast<Panel*>(hud->transform()->Find("Bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width, 320.0f);
    EXPECT_EQ(bar->GetComponent<Panel>(), bar);
    Resources::Unregister("Screens/Game/Hud");

    // A template whose root itself is of the derived kind, and its clones.
    Resources::RegisterTemplateWith<Panel>("Screens/Game/Popup", [](ObjectBuilder& t) {
        // The kind of the root is fixed by RegisterTemplateWith<Panel> before the builder runs, so
        // the builder only fills in its fields.
        static_cast<Panel*>(t.object()->transform())->width = 640.0f;
    });
    GameObject* popup = Object::Instantiate(Resources::Load<GameObject>("Screens/Game/Popup"));
    auto* root = dynamic_cast<Panel*>(popup->transform());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->width, 640.0f);
    Resources::Unregister("Screens/Game/Popup");
}

// Notes its wake under its object's name; the first one to wake may spawn another template.
class Waker : public Behaviour {
public:
    // Copied as a plain pointer, so the clones write to the test's own list, which has to outlive
    // their wakes.
    std::vector<std::string>* trace = nullptr;
    std::string spawn;
    void Awake() override {
        trace->push_back(gameObject()->name());
        if (!spawn.empty()) {
            Object::Instantiate(Resources::Load<GameObject>(spawn));
        }
    }
};

TEST_F(ResourcesTest, AnInstantiateInsideAWakeWakesItsOwnObjectsFirst) {
    std::vector<std::string> trace;
    Resources::RegisterTemplate("Fx/Spark",
                                [&](ObjectBuilder& t) { t.Add<Waker>().trace = &trace; });
    Resources::RegisterTemplate("Fx/Burst", [&](ObjectBuilder& t) {
        auto& first = t.Child("first").Add<Waker>();
        first.trace = &trace;
        first.spawn = "Fx/Spark";
        t.Child("second").Add<Waker>().trace = &trace;
    });
    Object::Instantiate(Resources::Load<GameObject>("Fx/Burst"));
    // The spark wakes inside the wake of first, ahead of second, and not after the whole burst.
    // Burst(Clone) does not appear because its root has no Waker, and the children keep their
    // names without the suffix.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "Spark(Clone)", "second"}));
    Resources::Unregister("Fx/Spark");
    Resources::Unregister("Fx/Burst");
}

TEST_F(ResourcesTest, TextAssetsComeFromTheAssetsFolder) {
    auto* json = Resources::Load<TextAsset>("Data/Config/CD_Sample");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->text(), "{\"speed\": 3}\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Greeting")->text(), "hello\n");
    EXPECT_EQ(Resources::Load<GameObject>("Data/Config/CD_Sample"), nullptr);  // not of that kind
}

TEST_F(ResourcesTest, TheAssetsFolderCanComeFromTheEnvironment) {
    const std::string fixtures = Resources::assetsRoot().string();
    Engine::Reset();  // drops the folder set by the test
    const char* before = std::getenv("STORMVALE_ASSETS");
    // Copied before setenv, which may make the pointer from getenv invalid.
    const std::string saved = before != nullptr ? before : "";
    setenv("STORMVALE_ASSETS", fixtures.c_str(), 1);
    EXPECT_EQ(Resources::assetsRoot(), fixtures);
    EXPECT_NE(Resources::Load<TextAsset>("Texts/Greeting"), nullptr);
    // A variable that was unset has to be unset again, not left empty, so the pointer is tested
    // and not the saved text, which is empty in both cases.
    if (before != nullptr) {
        setenv("STORMVALE_ASSETS", saved.c_str(), 1);
    } else {
        unsetenv("STORMVALE_ASSETS");
    }
}

TEST_F(ResourcesTest, MissingOrUnsafePathsGiveNullQuietly) {
    LogCapture capture;
    // Texts/Greeting does load in other tests, so the spellings with /./ and // get null for the
    // form of the path, not for want of a file.
    for (const char* path : {"Data/Config/Missing", "", "../fixtures/assets/Texts/Greeting",
                             "/etc/passwd", "Texts/./Greeting", "Texts//Greeting"}) {
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
    }
    EXPECT_TRUE(capture->Lines().empty());
    EXPECT_EQ(Object::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(ResourcesTest, AsyncRequestsCanArriveOutOfOrder) {
    Resources::SetHoldRequests(true);
    ResourceRequestPtr first = Resources::LoadAsync("Units/Soldier");
    ResourceRequestPtr second = Resources::LoadAsync("Texts/Greeting");
    ResourceRequestPtr missing = Resources::LoadAsync("Nope");
    std::vector<std::string> arrivals;
    for (const auto& r : {first, second, missing}) {
        r->OnCompleted([&arrivals, r](AsyncOperation&) { arrivals.push_back(r->path()); });
    }
    Engine::Step(0.016f);
    EXPECT_EQ(Resources::pendingRequestCount(), 3u);
    EXPECT_TRUE(Resources::CompleteRequest("Texts/Greeting"));
    EXPECT_TRUE(Resources::CompleteRequest("Units/Soldier"));
    // A request completes once; with none left for the path, the call returns false.
    EXPECT_FALSE(Resources::CompleteRequest("Units/Soldier"));
    // No frame is stepped before this check: CompleteRequest runs the callbacks itself, in the
    // order of its calls and not that of LoadAsync.
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Texts/Greeting", "Units/Soldier"}));
    EXPECT_NE(first->asset<GameObject>(), nullptr);
    EXPECT_EQ(second->asset<TextAsset>()->text(), "hello\n");

    Resources::SetHoldRequests(false);
    // Lifting the hold completes nothing by itself; the next step does, and a path with nothing
    // behind it then ends as done with a null asset.
    EXPECT_FALSE(missing->isDone());
    Engine::Step(0.016f);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(ResourcesTest, ARequestMadeWhileAFrameStartsArrivesInALaterFrame) {
    ResourceRequestPtr request;
    SceneManager::RegisterScene("Barracks", [&](Scene) {
        GameObject::Create("barracks");
        // The builder runs inside Engine::Step, so this request is made after the frame has begun
        // and has to wait for the next one.
        request = Resources::LoadAsync("Units/Soldier");
    });
    SceneManager::LoadScene("Barracks");
    Engine::Step(0.016f);  // the scene is built at the start of this frame
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->isDone());
    Engine::Step(0.016f);
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->asset<GameObject>(), nullptr);
    // The builder refers to the local request, so it must not stay registered after the test.
    SceneManager::UnregisterScene("Barracks");
}

}  // namespace
}  // namespace sv
