#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/app/ApplicationRoot.h"
#include "game/core/app/SceneBehaviours.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/core/SceneTestSupport.h"

namespace sv::test {
namespace {


class StartUpTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ApplicationRoot::RegisterScenes();
        SceneManager::sceneLoaded().Add([this](Scene scene, LoadSceneMode) {
            trace.push_back(std::to_string(Time::frameCount()) + ": " + scene.name());
        });
    }
    void TearDown() override {
        Debug::SetLogEnabled(true);
        ApplicationContext::ResetStartUpFailure();
        FrameworkTest::TearDown();
    }

    // Loads the start scene; its root makes the application context.
    std::shared_ptr<ApplicationContext> Boot() {
        SceneManager::LoadScene(ApplicationRoot::kStartScene);
        Frame();
        auto context = std::dynamic_pointer_cast<ApplicationContext>(MVCContext::firstContext());
        return context;
    }

    Trace trace;
};

TEST_F(StartUpTest, AFreshPlayerStartsInTheUiAndTheBattleScene) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    EXPECT_FALSE(Debug::logEnabled());
    int initialized = 0;
    std::int64_t initializedAt = -1;
    context->globalSignals->OnApplicationInitialized.AddListener([&] {
        ++initialized;
        initializedAt = Time::frameCount();
        EXPECT_FALSE(context->adIdleService->initialized()) << "the idle watcher starts after";
    });
    Frames(4);

    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].substr(trace[0].find(' ') + 1), "Start");
    EXPECT_EQ(trace[1].substr(trace[1].find(' ') + 1), "UIRoot");
    EXPECT_EQ(trace[2].substr(trace[2].find(' ') + 1), "MainScene");
    EXPECT_EQ(LoadedScenes(), (Trace{"MainScene"}));
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(context->adIdleService->initialized());
    EXPECT_GT(initializedAt, 0);
}

TEST_F(StartUpTest, RelaysPauseFocusAndQuit) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    Trace heard;
    context->globalSignals->OnApplicationPause.AddListener(
        [&](bool paused) { heard.push_back(paused ? "pause true" : "pause false"); });
    context->globalSignals->OnApplicationFocus.AddListener(
        [&](bool focus) { heard.push_back(focus ? "focus true" : "focus false"); });
    context->globalSignals->OnApplicationExit.AddListener([&] { heard.push_back("exit"); });

    context->OnApplicationPause(true);
    context->OnApplicationPause(false);
    context->OnApplicationFocus(false);
    context->OnApplicationFocus(true);
    context->OnApplicationQuit();
    EXPECT_EQ(heard, (Trace{"pause true", "pause false", "focus false", "exit"}));
}

TEST_F(StartUpTest, AFailedStartUpIsReportedAndStops) {
    LogCapture log;
    ApplicationContext::failNextStartUp = true;
    Boot();
    Frames(3);
    EXPECT_TRUE(ApplicationContext::startUpFailed());
    EXPECT_TRUE(log->Contains(LogType::Exception, "Start-up"));
    EXPECT_EQ(trace.size(), 1u) << "no scene after the start scene";
}

TEST_F(StartUpTest, TheWorldMapLoaderIsPublishedWhileItsSceneIsLoaded) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    Frames(3);
    auto& shared = *context->crossContextBinder();
    SceneManager::LoadScene("WorldMap", LoadSceneMode::Additive);
    Frame();
    ASSERT_TRUE(shared.GetBinding<Ref<WorldMapLoader>>());
    const Ref<WorldMapLoader> first = shared.GetInstance<Ref<WorldMapLoader>>();
    ASSERT_TRUE(first);
    SceneManager::LoadScene("WorldMap", LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(shared.GetInstance<Ref<WorldMapLoader>>().get(), first.get()) << "the live one stays";

    while (SceneManager::GetSceneByName("WorldMap").IsValid()) {
        SceneManager::UnloadScene("WorldMap");
    }
    Frame();
    EXPECT_FALSE(shared.GetBinding<Ref<WorldMapLoader>>());
}

}  // namespace
}  // namespace sv::test
