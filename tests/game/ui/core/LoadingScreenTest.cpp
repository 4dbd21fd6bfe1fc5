/*
 * Steps a fully booted app frame by frame and compares the loading screen's bar, text and cover
 * with scene loads of known length. A test stretches the loads it cares about, dispatches
 * SwitchScene, then counts frames while reading the screen's fill amount, text and active flag
 * directly. For a battle the bar's second half comes from a level scene notice, which some tests
 * observe and others send themselves. Loads and the ten second timeout run on while the game is
 * paused, whereas the last wait before uncovering counts game time, so several tests hold and
 * release the pause at chosen points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/contexts/UIRoot.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/entities/templates/DataPack.h"
#include "game/ui/loading/LoadingScreen.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/core/BootTestSupport.h"

namespace sv::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;
// The tests turn seconds into frames with this rate: a wait of 0.2 s is 12 frames, one of 0.5 s is
// 30.
constexpr int kFramesPerSecond = 60;
// Hold and Release must name the same holder, so both go through this constant.
constexpr std::string_view kPause = "LoadingScreenTest";

// A player past the first level, booted into the lobby, with the loading screen of the UI root.
class LoadingScreenTest : public BootTest {
protected:
    // The order matters: data and player have to be in place before Boot, and the UI root can be
    // looked up only once the boot has loaded its scenes. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override {
        BootTest::SetUp();
        ASSERT_TRUE(RegisterDataPack().empty());
        HandInPlayerAt(1);
        app = Boot();
        ASSERT_TRUE(app);
        ASSERT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));
        auto* root = FindRoot<UIRoot>("UIRoot");
        ASSERT_NE(root, nullptr);
        screen = root->loadingScreen.get();
        ASSERT_NE(screen, nullptr);
        Sdk::ads().Initialize({});
        // Initialization may finish some frames later, so frames are stepped until it has, with 60
        // as the limit.
        for (int frame = 0; frame < 60 && !Sdk::ads().IsInitialized(); ++frame) {
            Frame();
        }
        Debug::SetLogEnabled(true);
    }
    // Releases the pause here too, so that a test which stopped at a failed ASSERT does not leave
    // time standing still for the next one. It also runs after tests that held nothing.
    void TearDown() override {
        GamePause::Release(kPause);
        BootTest::TearDown();
    }

    template <class G>
    std::shared_ptr<G> Shared() const {
        // Comes from the binder shared across contexts, so a signal dispatched here reaches the
        // listeners the running game has added.
        return app->crossContextBinder()->GetInstance<G>();
    }
    void Switch(const std::string& scene) {
        Shared<LoadingScreenSignals>()->SwitchScene.Dispatch(scene);
    }
    bool Covered() const { return screen->gameObject()->activeSelf(); }
    float Bar() const { return screen->loadingProgress->fillAmount(); }
    std::string Text() const { return screen->loadingText->text(); }
    // Steps until the cover has gone; the frames it took, or -1 past `maxFrames`.
    int FramesUntilUncovered(int maxFrames) const {
        // Steps before it looks, so the smallest result is 1, even for a screen already uncovered.
        // Callers that check for more than 0 therefore rule out just the -1 of a timeout.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Frame();
            if (!Covered()) {
                return frame;
            }
        }
        return -1;
    }
    static bool IsLoaded(std::string_view name) {
        return SceneManager::GetSceneByName(name).IsValid();
    }
    // A battle scene that starts nothing, so a test plays the level scene's notices itself.
    static void MakeBattleSceneEmpty() {
        SceneManager::RegisterScene("MainScene", [](Scene) {});
    }

    std::shared_ptr<ApplicationContext> app;
    // Not owned: it points at the loading screen held by the UI root and is filled in SetUp.
    LoadingScreen* screen = nullptr;
    LogCapture log;
};

TEST_F(LoadingScreenTest, TheBarFollowsEachLobbyLoadInItsThirdFrameByFrame) {
    for (const char* scene : {"WorldMap", "Studio", "Lobby"}) {
        // Half a second is 30 frames per scene, so the three loads take 90 frames in a row. The
        // stretch has to be set before the switch starts them.
        SceneManager::StretchAsyncLoad(scene, 0.5f);
    }
    Switch("Lobby");
    ASSERT_TRUE(Covered());
    EXPECT_EQ(Bar(), 0.0f);
    // Each load starts at a rounded third, so the bar makes a small step between loads: frame 29
    // gives 0.322 and frame 30 gives 0.33.
    const std::vector<float> starts{0.0f, 0.33f, 0.66f};
    // Frame 45 is in load 1 with p = 0.5, so the bar should be 0.33 + 0.167 = 0.497. The loop
    // stops at 89 because frame 90 would give load 3, past the end of `starts`.
    for (int frame = 1; frame < 90; ++frame) {
        Frame();
        const int load = frame / 30;
        const float p = static_cast<float>(frame % 30) / 30.0f;
        ASSERT_NEAR(Bar(), starts[load] + p / 3.0f, 1e-4f) << "frame " << frame;
    }
    // Frame 90 ends the third load. The bar is set to exactly 1 here, not to the 0.66 + 0.333 the
    // formula would give.
    Frame();
    EXPECT_EQ(Bar(), 1.0f) << "the last load is in";
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));
    EXPECT_TRUE(Covered());
    const int frames = FramesUntilUncovered(30);
    EXPECT_NEAR(frames, 12, 1) << "0.2 s after the bar filled";
    EXPECT_FALSE(screen->isSwitching());
}

// 2 s is a limit: the rest of a longer switch goes on behind the uncovered screen.
TEST_F(LoadingScreenTest, ALongLobbySwitchIsShownForTwoSecondsAndEndsBehindTheUncoveredScreen) {
    // 5/3 s is 100 frames per scene and 300 frames in all, so the 2 s limit at frame 120 falls
    // inside the second load.
    for (const char* scene : {"WorldMap", "Studio", "Lobby"}) {
        SceneManager::StretchAsyncLoad(scene, 5.0f / 3.0f);
    }
    Switch("Lobby");
    int filledAt = 0;
    // Ends at the first full bar. Had the limit not applied, `filledAt` would stay 0 after 180
    // frames and fail the check below.
    for (int frame = 1; frame <= 3 * kFramesPerSecond && filledAt == 0; ++frame) {
        Frame();
        if (Bar() == 1.0f) {
            filledAt = frame;
        } else {
            // Two starting values are enough, since the third load would begin at frame 200. Frame
            // 119 still reads 0.33 + 0.19 / 3 = 0.393, and the bar then jumps to 1.
            const float p = static_cast<float>(frame % 100) / 100.0f;
            ASSERT_NEAR(Bar(), (frame < 100 ? 0.0f : 0.33f) + p / 3.0f, 1e-4f) << frame;
        }
    }
    EXPECT_NEAR(filledAt, 2 * kFramesPerSecond, 2);
    EXPECT_NEAR(FramesUntilUncovered(30), 12, 1);
    EXPECT_FALSE(IsLoaded("Lobby")) << "still loading";
    EXPECT_TRUE(screen->isSwitching()) << "until its loads have ended";
    // About 132 of the 300 frames have passed by now, so 240 more leave ample room for the loads
    // to end.
    for (int frame = 0; frame < 4 * kFramesPerSecond && screen->isSwitching(); ++frame) {
        Frame();
    }
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));
    EXPECT_FALSE(screen->isSwitching());
    EXPECT_FALSE(Covered());
}

// The cases share one app and run in order: the unknown target loads nothing, so it must find the
// scenes that the battle switch before it left behind.
TEST_F(LoadingScreenTest, EachTargetHidesTheBannerAndUncoversAfterItsLoads) {
    struct Case {
        std::string target;
        Trace scenes;  // the first loaded scenes afterwards
    };
    const std::vector<Case> cases{
        {"Lobby", {"WorldMap", "Studio", "Lobby"}},
        {"MainScene", {"MainScene", "LevelContext"}},
        {"Elsewhere", {"MainScene", "LevelContext"}},  // nothing is loaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Shown anew for each case, because the switch of the case before has hidden it.
        ASSERT_TRUE(Sdk::ads().ShowBanner());
        Switch(c.target);
        EXPECT_FALSE(Sdk::ads().IsBannerShown()) << "hidden at once";
        EXPECT_TRUE(Covered());
        // With nothing to load the bar is full within the dispatch itself, before a frame has run,
        // and just the 0.2 s wait remains.
        if (c.target == "Elsewhere") {
            EXPECT_EQ(Bar(), 1.0f) << "full at once";
            EXPECT_NEAR(FramesUntilUncovered(30), 12, 1);
        } else {
            EXPECT_GT(FramesUntilUncovered(3 * kFramesPerSecond), 0);
        }
        // 11 s is longer than the 10 s a battle switch waits for its level scene. A wait that
        // timed out would thus end in this loop and show up as an error in the last check.
        for (int frame = 0; frame < 11 * kFramesPerSecond && screen->isSwitching(); ++frame) {
            Frame();
        }
        ASSERT_FALSE(screen->isSwitching());
        const Trace loaded = LoadedScenes();
        // Guards the iterator arithmetic below. Just the front of the list is compared, because a
        // battle adds its level's own scene after these.
        ASSERT_GE(loaded.size(), c.scenes.size());
        EXPECT_EQ(Trace(loaded.begin(), loaded.begin() + c.scenes.size()), c.scenes);
    }
    EXPECT_EQ(log->Lines(LogType::Error), std::vector<std::string>{});
}

// The battle's contexts load "LevelContext" first: a context's scene, which leaves the bar;
// the level's own scene, whose load starts next, moves it from 0.5 to 1.
TEST_F(LoadingScreenTest, TheBattleSwitchFollowsTheLevelSceneAndNotTheContextScene) {
    // Keeps the context's scene loading for 30 frames, long enough to see that its progress leaves
    // the bar at 0.5.
    SceneManager::StretchAsyncLoad("LevelContext", 0.5f);
    std::shared_ptr<LoadSceneResult> level;
    // The scene's name is known only from the notice, so the load is stretched inside the
    // listener. Keeping the shared result lets the test read the same live progress that the
    // screen follows.
    const ListenerToken spy = Shared<GlobalSignals>()->OnSceneLoadStart.AddListener(
        Signal<LoadSceneResult>::Listener([&level](const std::shared_ptr<LoadSceneResult>& result) {
            if (!result->IsContext) {
                level = result;
                // Its load begins a frame after the notice.
                SceneManager::StretchAsyncLoad(result->SceneName, 0.5f);
            }
        }));
    Switch("MainScene");
    int frames = 0;
    // `frames` runs on into the next loop, so both phases together have 120 frames.
    for (; frames < 2 * kFramesPerSecond && !IsLoaded("LevelContext"); ++frames) {
        Frame();
        if (IsLoaded("MainScene")) {
            ASSERT_FLOAT_EQ(Bar(), 0.5f)
                << "the battle scene is in, the context's scene moves nothing";
        }
    }
    ASSERT_TRUE(IsLoaded("LevelContext"));
    float last = 0.5f;
    for (; frames < 2 * kFramesPerSecond && Bar() < 1.0f; ++frames) {
        Frame();
        // Skips the frames before the notice and the one in which the load ends, where the bar
        // jumps to 1 and no longer follows the formula.
        if (level && !level->Finished && Bar() < 1.0f) {
            EXPECT_GE(Bar(), last);
            // Over 30 frames the progress grows by 1/30 a frame and the bar by 1/60, about 0.017.
            // The tolerance of 0.02 lets the screen lag the loader by one frame but not by two.
            EXPECT_NEAR(Bar(), 0.5f + level->CurrentProgress / 2.0f, 1.0f / 50.0f);
            last = Bar();
        }
    }
    // The listener holds `level` by reference, so it must go before this test's locals do.
    Shared<GlobalSignals>()->OnSceneLoadStart.RemoveListener(spy);
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->Finished);
    EXPECT_GT(last, 0.9f) << "it rose all the way";
    EXPECT_TRUE(IsLoaded(level->SceneName));
    EXPECT_GT(FramesUntilUncovered(30), 0);
}

TEST_F(LoadingScreenTest, TheLevelSceneWaitFollowsTheFirstSceneThatIsNotAContext) {
    MakeBattleSceneEmpty();
    GlobalSignals& global = *Shared<GlobalSignals>();
    // Taken before the switch as the base for the last check, which shows that the wait removed
    // its own listener.
    const std::size_t listeners = global.OnSceneLoadStart.ListenerCount();
    Switch("MainScene");
    // Enough frames for the empty battle scene to load. The bar then rests at 0.5, waiting for a
    // notice.
    Frames(3);
    ASSERT_EQ(Bar(), 0.5f);
    auto context = std::make_shared<LoadSceneResult>();
    context->IsContext = true;
    // If the screen followed this context the bar would move to 0.5 + 0.8 / 2 = 0.9.
    context->CurrentProgress = 0.8f;
    global.OnSceneLoadStart.Dispatch(context);
    Frames(3);
    EXPECT_EQ(Bar(), 0.5f);
    auto scene = std::make_shared<LoadSceneResult>();
    global.OnSceneLoadStart.Dispatch(scene);
    // The progress is changed in the object already dispatched: 0.2 gives a bar of 0.6, and 0.6
    // gives 0.8.
    for (const float p : {0.2f, 0.6f}) {
        scene->CurrentProgress = p;
        Frame();
        EXPECT_FLOAT_EQ(Bar(), 0.5f + p / 2.0f);
    }
    // A load that failed ends it too: the loader marks it finished.
    scene->Failed = true;
    scene->Finished = true;
    Frame();
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_NEAR(FramesUntilUncovered(30), 12, 1);
    // The cover goes first; the switch itself is over by the frame after.
    Frame();
    EXPECT_FALSE(screen->isSwitching());
    EXPECT_EQ(global.OnSceneLoadStart.ListenerCount(), listeners);
}

// The wait races its timeout against the notice; meanwhile another switch is turned away.
TEST_F(LoadingScreenTest, NoLevelSceneInTenSecondsEndsTheWaitOnceAndOverlappingSwitchesAreIgnored) {
    MakeBattleSceneEmpty();
    GlobalSignals& global = *Shared<GlobalSignals>();
    const std::size_t listeners = global.OnSceneLoadStart.ListenerCount();
    GamePause::Hold(kPause);  // the timeout is real time
    Switch("MainScene");
    Frames(3);
    ASSERT_EQ(LoadedScenes(), (Trace{"MainScene"}));
    // The one extra listener belongs to the wait for the level scene.
    EXPECT_EQ(global.OnSceneLoadStart.ListenerCount(), listeners + 1);

    // Comes while the first switch is still waiting. If it were taken, the lobby scenes would
    // replace the battle scene and the switch count would go to 2.
    Switch("Lobby");
    Frames(5);
    EXPECT_EQ(LoadedScenes(), (Trace{"MainScene"})) << "the second switch is ignored";
    EXPECT_EQ(screen->switchCount(), 1);
    EXPECT_TRUE(log->Contains(LogType::Warning, "ignored"));

    // 3 + 5 + 580 makes 588 frames, 12 short of 10 s. The 30 frames that follow pass the mark.
    Frames(10 * kFramesPerSecond - 20);
    EXPECT_EQ(log->Count(LoadingScreen::kTimedOut), 0u) << "not before 10 s";
    Frames(30);
    EXPECT_EQ(log->Lines(LogType::Error),
              std::vector<std::string>{std::string(LoadingScreen::kTimedOut)});
    EXPECT_EQ(global.OnSceneLoadStart.ListenerCount(), listeners)
        << "the listener went with the wait";

    // The 0.2 s before the cover goes count game time, so without this release the screen would
    // stay covered.
    GamePause::Release(kPause);
    EXPECT_GT(FramesUntilUncovered(30), 0);
    Frame();
    EXPECT_FALSE(screen->isSwitching());
    // Time for a second report, in case something of the ended wait were still running.
    Frames(5 * kFramesPerSecond);
    EXPECT_EQ(log->Count(LoadingScreen::kTimedOut), 1u) << "once";
    Switch("Lobby");
    Frames(8);
    EXPECT_EQ(screen->switchCount(), 2) << "the next switch is taken";
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));
}

TEST_F(LoadingScreenTest, TheTextCyclesEveryHalfSecondUntilTheCoverGoesAndShowEarlyKeepsTheCover) {
    // Stands for what an earlier switch would have left, since ShowEarly shows the stored progress
    // instead of starting from 0.
    screen->progress = 0.4f;
    Shared<LoadingScreenSignals>()->ShowEarly.Dispatch();
    ASSERT_TRUE(Covered());
    EXPECT_FLOAT_EQ(Bar(), 0.4f) << "where the last switch left it";
    // Starts with the text shown now, so `texts` has one entry more than `changes`: changes[0] is
    // the frame in which texts[1] appeared.
    std::vector<std::string> texts{Text()};
    std::vector<int> changes;
    // 300 frames hold about ten changes. The first six texts cover the cycle of four and its
    // return to the start.
    for (int frame = 1; frame <= 5 * kFramesPerSecond; ++frame) {
        Frame();
        if (Text() != texts.back()) {
            texts.push_back(Text());
            changes.push_back(frame);
        }
    }
    EXPECT_TRUE(Covered()) << "no switch came to take it away";
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6),
              (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading",
                                        "Loading."}));
    EXPECT_NEAR(changes.front(), 30, 1);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NEAR(changes[i] - changes[i - 1], 30, 1) << "change " << i;
    }

    // The unknown target is the quickest way to end the display, as it has nothing to load.
    Switch("Elsewhere");
    ASSERT_GT(FramesUntilUncovered(30), 0);
    const std::string last = Text();
    // Two seconds would bring four more changes if the text were still cycling.
    Frames(2 * kFramesPerSecond);
    EXPECT_EQ(Text(), last) << "stopped with the cover";
}

// Paused, the display waits for the switch however long it takes, and the cover stays until
// the game runs again.
TEST_F(LoadingScreenTest, AtTimeScaleZeroTheBarWaitsForTheSwitchAndTheCoverForTheGame) {
    // 3 s is 180 frames for the first scene alone, which by itself outlasts the 2 s limit seen in
    // game time.
    SceneManager::StretchAsyncLoad("WorldMap", 3.0f);
    GamePause::Hold(kPause);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    Switch("Lobby");
    // After 150 of 180 frames the first load is at 2.5 / 3, so its third of the bar stands at
    // 0.278. With the limit counting, the bar would have been full since frame 120.
    Frames(5 * kFramesPerSecond / 2);
    EXPECT_NEAR(Bar(), 2.5f / 3.0f / 3.0f, 1e-3f) << "still following past 2 s";
    Frames(kFramesPerSecond);
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));
    EXPECT_EQ(Bar(), 1.0f);
    Frames(3 * kFramesPerSecond);
    EXPECT_TRUE(Covered()) << "the 0.2 s wait counts game time";
    GamePause::Release(kPause);
    // None of the wait ran down during the pause, so the full 12 frames are still to come.
    EXPECT_NEAR(FramesUntilUncovered(30), 12, 1);
}

}  // namespace
}  // namespace sv::test
