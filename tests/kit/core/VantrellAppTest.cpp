/*
 * Checks the lifecycle of VantrellApp and the two dictionary merges of ExtDict. The app tests
 * register recording handlers on its static hooks, drive them through static stage calls, engine
 * frames or Lifecycle messages, and compare what arrived. App, engine and time scale are global
 * state shared between tests, so the fixture resets them on both sides of a test. The pause test
 * follows the stored time scale and volume through a pause and its resume. The merge test at the
 * end needs none of this and runs without the fixture.
 */
#include "kit/core/VantrellApp.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/core/ExtDict.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"

namespace sv {
namespace {

class VantrellAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        VantrellApp::Reset();
        Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::Reset();
        VantrellApp::Reset();
        // The scale is global and the pause test changes it, so it goes back to 1 whatever value a
        // test ended with.
        Time::SetTimeScale(1.0f);
    }
};

// The vector is captured by reference and must outlive the registration. The body never awaits
// anything, so once it runs, the value is stored in that same run.
template <class V>
TaskDelegate<V> Record(std::vector<V>& into) {
    return TaskDelegate<V>::Lambda([&into](V value) -> Task<> {
        into.push_back(value);
        co_return;
    });
}

TEST_F(VantrellAppTest, OneSurvivingInstanceAndDuplicatesRemoveThemselves) {
    VantrellApp::BeforeSceneLoad();
    VantrellApp* app = VantrellApp::ins();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->gameObject()->name(), "Vantrell.App");
    EXPECT_TRUE(app->gameObject()->activeSelf());
    EXPECT_EQ(app->gameObject()->scene().name(), SceneManager::kSurvivorSceneName);
    VantrellApp::InitInstance();
    EXPECT_EQ(VantrellApp::ins(), app);

    // A second component is placed by hand, as a scene might do. The check comes before any frame,
    // so the removal has to happen inside AddComponent, and it takes the whole game object with
    // it, not just the component.
    GameObject* placed = GameObject::Create("Placed");
    placed->AddComponent<VantrellApp>();
    EXPECT_TRUE(placed->IsDestroyed());
    Engine::Step(0.016f);
    EXPECT_EQ(VantrellApp::ins(), app);
    EXPECT_FALSE(app->IsDestroyed());
}

TEST_F(VantrellAppTest, StartPauseAndFocusReachTheirHooks) {
    std::vector<KitObject> started;
    std::vector<bool> pauses;
    std::vector<bool> focuses;
    VantrellApp::InitOnStart().Register(true, Record(started));
    VantrellApp::OnApplication_Pause().Register(true, Record(pauses));
    VantrellApp::OnApplication_Focus().Register(true, Record(focuses));
    VantrellApp::InitInstance();
    // InitInstance alone is not what the test relies on for the start hook: one frame is stepped
    // first, and exactly one value must have come through by then.
    Engine::Step(0.016f);
    EXPECT_EQ(started.size(), 1u);

    Lifecycle::SendApplicationPause(true);
    Lifecycle::SendApplicationPause(false);
    Lifecycle::SendApplicationFocus(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false}));
}

TEST_F(VantrellAppTest, HooksStartWithTheirBufferedDefaults) {
    std::vector<bool> focus;
    std::vector<bool> pause;
    std::vector<KitObject> object;
    // Nothing raises a hook in this test, so the recorded values can only come from registering
    // with the last argument set to true. Focus begins as true and pause as false, which is the
    // state of a running app in the foreground.
    VantrellApp::OnApplication_Focus().Register(true, Record(focus), ViewCore::ConstClient, 0,
                                                true);
    VantrellApp::OnApplication_Pause().Register(true, Record(pause), ViewCore::ConstClient, 0,
                                                true);
    VantrellApp::AppEvent().Register(true, Record(object), "Client", 0, true);
    VantrellApp::InitAfterSceneLoad().Register(true, Record(object), "Client", 0, true);
    EXPECT_EQ(focus, (std::vector<bool>{true}));
    EXPECT_EQ(pause, (std::vector<bool>{false}));
    // Both object hooks record into the same vector, so two nulls mean one buffered value from
    // AppEvent and one from InitAfterSceneLoad.
    EXPECT_EQ(object, (std::vector<KitObject>{nullptr, nullptr}));
}

TEST_F(VantrellAppTest, StagesRaiseTheirHooksInsideTheCall) {
    std::vector<KitObject> seen;
    VantrellApp::InitAfterAssembliesLoaded().Register(true, Record(seen));
    VantrellApp::InitBeforeSplashScreen().Register(true, Record(seen));
    VantrellApp::InitAfterSceneLoad().Register(true, Record(seen));
    VantrellApp::InitBeforeStart().Register(true, Record(seen));
    // No frame is stepped between these calls and the count. The four values must therefore have
    // been delivered before the stage calls returned.
    VantrellApp::AfterAssembliesLoaded();
    VantrellApp::BeforeSplashScreen();
    VantrellApp::AfterSceneLoad();
    VantrellApp::BeforeStart();
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(VantrellAppTest, GamePauseKeepsTheValuesFromBeforeTheFirstPause) {
    Time::SetTimeScale(0.5f);
    VantrellApp::SetVolume(0.8f);
    VantrellApp::SetPause(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);  // the game's sound is what goes quiet
    // The second pause must not store again. By now the live scale and volume are 0, and storing
    // them would lose 0.5 and 0.8, leaving the game frozen and silent after the resume.
    VantrellApp::SetPause(true);
    VantrellApp::SetPause(false);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(VantrellApp::volume(), 0.8f);

    Time::SetTimeScale(0.25f);
    VantrellApp::SetPause(false);  // stored values are 0 now: nothing changes
    EXPECT_EQ(Time::timeScale(), 0.25f);

    VantrellApp::Reset();  // first resume of a run restores 1 and 1
    // Both values are set to 0 first, so that the 1 and 1 checked below can only come from the
    // resume.
    Time::SetTimeScale(0.0f);
    VantrellApp::SetVolume(0.0f);
    VantrellApp::SetPause(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(VantrellApp::volume(), 1.0f);
}

TEST(ExtDictTest, MergeOverrideAndMergeNew) {
    using Map = InsertionOrderedMap<std::string, int>;
    // Copies the map into a vector in iteration order, so the comparisons check the position of
    // the entries as well as their contents.
    auto entries = [](const Map& m) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& [k, v] : m) {
            out.emplace_back(k, v);
        }
        return out;
    };
    // Key b is in both maps and c only in this one. Overriding turns b from 2 into 3 at its old
    // position, while merging only new keys leaves b at 2. Either way c is appended at the end.
    const Map second{{"b", 3}, {"c", 4}};
    Map overridden{{"a", 1}, {"b", 2}};
    ExtDict::MergeOverride(overridden, second);
    EXPECT_EQ(entries(overridden),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 3}, {"c", 4}}));
    Map added{{"a", 1}, {"b", 2}};
    ExtDict::MergeNew(added, second);
    EXPECT_EQ(entries(added),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 4}}));
}

}  // namespace
}  // namespace sv
