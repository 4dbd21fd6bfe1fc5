#include <gtest/gtest.h>

#include "game/core/services/AdIdleService.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/game/services/ads/QuickBreakFixture.h"

namespace sv::test {
namespace {

// The first level, the ad stand-in up with an interstitial loaded and no key or finger held.
class AdIdleServiceTest : public QuickBreakFixture {
protected:
    void SetUp() override {
        QuickBreakFixture::SetUp();
        ASSERT_TRUE(StartAt(0));
        LoadInterstitial(/*due=*/false);
        Input::InjectKey(KeyCode::Tab, false);
        Step();
    }
    void TearDown() override {
        Input::InjectKey(KeyCode::Tab, false);
        QuickBreakFixture::TearDown();
    }
};

// 30 quiet seconds of real time show a "user_idle" interstitial, the game paused or not.
TEST_F(AdIdleServiceTest, ThirtyQuietSecondsShowAnIdleInterstitial) {
    RunFor(29.5f);
    EXPECT_FALSE(Shows("user_idle"));
    RunFor(1.0f);
    EXPECT_TRUE(Shows("user_idle"));
}

// None ready at the 30 s mark: nothing shows, and the next try waits 30 quiet seconds more.
TEST_F(AdIdleServiceTest, WithNoAdReadyTheNextTryComesThirtyQuietSecondsLater) {
    const float quietFrom = Time::unscaledTime();
    Ads().SetFill(AdFormat::Interstitial, false);
    Sdk::ads().ShowInterstitial("drain", {});  // plays the loaded one away
    ASSERT_TRUE(RunUntil([this] { return !Sdk::ads().IsFullScreenAdShowing(); }, 10.0f));
    RunUntil([&] { return Time::unscaledTime() - quietFrom > 31.0f; }, 40.0f);
    EXPECT_FALSE(Shows("user_idle"));
    Ads().SetFill(AdFormat::Interstitial, true);
    RunFor(20.0f);  // loaded again long before the next try
    EXPECT_FALSE(Shows("user_idle"));
    ASSERT_TRUE(RunUntil([this] { return Shows("user_idle"); }, 15.0f));
    EXPECT_NEAR(Time::unscaledTime() - quietFrom, 61.0f, 1.5f);
}

// No frame runs in the background: the time away is not quiet time, the count starts again
// at the return (the app-open interstitial left out of the way).
TEST_F(AdIdleServiceTest, TimeInTheBackgroundIsNotIdleTime) {
    struct AppOpenOff {
        bool was = RemoteConfigVars::inter_OpenEnabled;
        AppOpenOff() { RemoteConfigVars::inter_OpenEnabled = false; }
        ~AppOpenOff() { RemoteConfigVars::inter_OpenEnabled = was; }
    } const appOpenOff;
    RunFor(20.0f);
    Get<GlobalSignals>()->OnApplicationPause.Dispatch(true);
    Engine::PassTimeWithoutFrames(40.0);
    Get<GlobalSignals>()->OnApplicationPause.Dispatch(false);
    Step();
    EXPECT_FALSE(Shows("user_idle")) << "at the return";
    RunFor(29.5f);
    EXPECT_FALSE(Shows("user_idle")) << "29.5 s after the return";
    RunFor(1.0f);
    EXPECT_TRUE(Shows("user_idle"));
}

// A key held restarts the count; no-ads owned ends the watcher for good.
TEST_F(AdIdleServiceTest, AHeldKeyRestartsTheCountAndNoAdsEndsTheWatcher) {
    RunFor(20.0f);
    Input::InjectKey(KeyCode::Tab, true);
    RunFor(1.0f);
    Input::InjectKey(KeyCode::Tab, false);
    RunFor(20.0f);
    EXPECT_FALSE(Shows("user_idle")) << "41 s since the start, 20 since the key";
    RunFor(11.0f);
    EXPECT_TRUE(Shows("user_idle"));
    ASSERT_TRUE(RunUntil([this] { return !Shows("user_idle"); }, 10.0f));

    const auto idle = Get<AdIdleService>();
    EXPECT_TRUE(idle->isWatching());
    Get<IIAPModel>()->SetNoAdsPurchased(true);
    Step(2);
    EXPECT_FALSE(idle->isWatching());
    RunFor(40.0f);
    EXPECT_FALSE(Shows("user_idle"));
}

}  // namespace
}  // namespace sv::test
