/*
 * Checks that the target frame rate follows the display's refresh rate and is applied again at the
 * points where it may have been changed. These are a change of scene, the closing of an ad and the
 * return from a pause. Before each point the test sets 60, so a return to 120 shows that the rate
 * was applied again. A separate test covers the decimal point that Helper restores.
 */
#include "kit/core/SetFrameRate.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/analytics/MnEvents.h"
#include "kit/core/ExtTask.h"
#include "kit/core/Helper.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/kit/CommaDecimalLocale.h"

namespace sv {
namespace {

class SetFrameRateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        VantrellApp::Reset();
        SetFrameRate::Reset();
        MnEvents::Reset();
        Application::Reset();
        Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::Reset();
        VantrellApp::Reset();
        SetFrameRate::Reset();
        MnEvents::Reset();
        Application::Reset();
    }
};

TEST_F(SetFrameRateTest, TargetIsTheRefreshRateAndComesBackAtEachReapplyPoint) {
    LogCapture capture;
    // Set before BeforeStart(), which is where the registered code first applies the rate.
    SetFrameRate::SetDisplayRefreshRate(120);
    SetFrameRate::Register();
    VantrellApp::BeforeStart();
    EXPECT_EQ(Application::targetFrameRate(), 120);
    EXPECT_TRUE(capture->Contains("InitFrameRate:120"));

    Application::SetTargetFrameRate(60);  // the game's own start-up
    SceneManager::RegisterScene("FrameRateScene", [](Scene) {});
    SceneManager::LoadScene("FrameRateScene");
    Engine::Step(0.016f);  // the load activates the new scene
    // The first step makes the new scene active, and by the end of this second one the change has
    // been noticed and the rate applied.
    Engine::Step(0.016f);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    Application::SetTargetFrameRate(60);
    Engine::StepFrames(2);  // no change of scene: the game's value stays
    EXPECT_EQ(Application::targetFrameRate(), 60);
    SceneManager::UnregisterScene("FrameRateScene");

    Application::SetTargetFrameRate(60);
    MnEvents::OnClose_Interstitial().Raise(true);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    Application::SetTargetFrameRate(60);
    // A rewarded ad that closes with false restores the rate too, so the value passed does not
    // have to be true.
    MnEvents::OnClose_Rewarded().Raise(false);
    EXPECT_EQ(Application::targetFrameRate(), 120);

    Application::SetTargetFrameRate(60);
    VantrellApp::InitInstance();
    // Invoke() returns a task that is not needed here, so it is handed to Skip(). Only the false
    // that marks the return from a pause brings the rate back.
    ExtTask::Skip(VantrellApp::OnApplication_Pause().Invoke(true));
    EXPECT_EQ(Application::targetFrameRate(), 60);  // pausing changes nothing
    ExtTask::Skip(VantrellApp::OnApplication_Pause().Invoke(false));
    EXPECT_EQ(Application::targetFrameRate(), 120);
}

// No refresh rate is given after the reset in SetUp(), so the fallback of 60 is both applied and
// reported by TargetFrameRate().
TEST_F(SetFrameRateTest, UnknownRefreshRateMeansSixty) {
    SetFrameRate::Register();
    VantrellApp::BeforeStart();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(SetFrameRate::TargetFrameRate(), 60);
}

TEST(HelperTest, FixCultureInfoPutsTheDecimalPointBack) {
    Engine::Reset();
    Helper::Reset();
    testing::CommaDecimalLocale comma;
    std::ostringstream before;
    before << 1.5;
    ASSERT_EQ(before.str(), "1,5");
    Helper::FixCultureInfo();
    // A new stream is needed because a stream takes the global locale when it is constructed; the
    // earlier one would go on writing a comma.
    std::ostringstream after;
    after << 1.5;
    EXPECT_EQ(after.str(), "1.5");
}

}  // namespace
}  // namespace sv
