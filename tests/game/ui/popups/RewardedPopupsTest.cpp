/*
 * Drives the air-support and revive popups over a started level with taps and frame steps, and
 * checks what they show, when they vibrate and when they leave. The fixture listens to three
 * gameplay signals and counts dispatches, so a test reads a button's effect from a counter after
 * stepping. Consumables are set on the model before a popup opens, then changed together with a
 * signal while it is up. Pause holds and the rewarded-video flag are static state, so they are
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/models/IIAPModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/utils/GamePause.h"
#include "game/services/ads/ShowRewardedCommand.h"
#include "game/ui/popups/AirSupportRequestScreensView.h"
#include "game/ui/popups/HealthRewardedScreensView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/sdk/Haptics.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

class RewardedPopupsTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        Step(2);
        auto& gameplay = *Get<GameplaySignals>();
        // The listeners capture this, so their tokens are kept for TearDown to remove them before
        // the fixture is destroyed.
        tokens[0] = gameplay.RewardedAirsupport.AddListener([this] { ++airSupportAsks; });
        tokens[1] = gameplay.OnRewardedHealthClick.AddListener([this] { ++reviveAsks; });
        tokens[2] = gameplay.OnRewardedHealthSkip.AddListener([this] { ++skips; });
    }
    void TearDown() override {
        auto& gameplay = *Get<GameplaySignals>();
        gameplay.RewardedAirsupport.RemoveListener(tokens[0]);
        gameplay.OnRewardedHealthClick.RemoveListener(tokens[1]);
        gameplay.OnRewardedHealthSkip.RemoveListener(tokens[2]);
        // A failed ASSERT leaves the test body early, so the flag and the hold are cleared here
        // and not only in the tests. Release therefore also runs after tests that took no hold or
        // have already let go of it.
        ShowRewardedCommand::TEMP_IS_REW_VISIBILE = false;
        GamePause::Release("RewardedPopupsTest");
        LevelScreenTest::TearDown();
    }

    template <class TView>
    TView* Open(std::string_view key) {
        // Two frames pass between the request and the lookup. Callers check the result for null
        // before they use it.
        ScreenSignalsExt::Open(screens(), key);
        Step(2);
        return ScreenView<TView>(key);
    }
    // Which of the air-support button's three faces shows.
    static std::string Face(const AirSupportRequestScreensView& view) {
        // The count is asked first, so it wins if an icon is active as well. "none" means that all
        // three objects are off.
        if (view.count->activeSelf()) {
            return "count " + view.amount->text();
        }
        return view.videoTicketIcon->activeSelf() ? "coupon" : view.rewardedIcon->activeSelf() ? "video" : "none";
    }
    static int SoftImpacts() {
        const auto& played = Haptics::played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [](const auto& pulse) {
            return pulse.preset == Haptics::PresetType::SoftImpact;
        }));
    }

    IIAPModel& iap() { return *Get<IIAPModel>(); }
    ModelSignals& models() { return *Get<ModelSignals>(); }
    int airSupportAsks = 0;
    int reviveAsks = 0;
    int skips = 0;
    ListenerToken tokens[3]{};
};

TEST_F(RewardedPopupsTest, TheAirSupportButtonShowsOwnedStrikesThenACouponThenAVideo) {
    iap().SetAirSupport(2);
    iap().SetVideoCouponCount(1);
    auto* view = Open<AirSupportRequestScreensView>(GameScreens::AirSupportRequest);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Face(*view), "count 2") << "owned strikes win over coupons";
    RunFor(0.2f);  // popped in and faded in
    ExpectGolden(GameScreens::AirSupportRequest);
    // The signal passed along is how the open view learns of the change. No frame is stepped
    // before the check, so the face must follow at once: 2 strikes become 1, then 0 lets the
    // coupon show, and spending the one coupon leaves the video.
    iap().AddAirSupports(-1, &models().OnAirSupportConsumableChanged);
    EXPECT_EQ(Face(*view), "count 1");
    iap().AddAirSupports(-1, &models().OnAirSupportConsumableChanged);
    EXPECT_EQ(Face(*view), "coupon");
    iap().AddVideoCoupons(-1, &models().OnVideoCouponConsumableChanged);
    EXPECT_EQ(Face(*view), "video");

    UIDriver::Tap(*view->button->gameObject());
    Step(1);
    EXPECT_EQ(airSupportAsks, 1);
    EXPECT_NE(ScreenObject(GameScreens::AirSupportRequest), nullptr) << "a tap does not close it";
    // The tap only raises the request; the popup goes when the strike is reported as spawned.
    Get<GameplaySignals>()->OnAirSupportSpawned.Dispatch();
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::AirSupportRequest), nullptr);
}

TEST_F(RewardedPopupsTest, TheAirSupportOfferRingsEveryThreeSecondsAndGoesAfterTen) {
    ScreenSignalsExt::Open(screens(), GameScreens::CaptureEnemyFlagHint);
    Step(2);
    ASSERT_NE(ScreenObject(GameScreens::CaptureEnemyFlagHint), nullptr);
    // SoftImpacts counts the whole log, and the first ring comes with the opening, so the log is
    // emptied before the popup opens.
    Haptics::ClearPlayed();
    auto* view = Open<AirSupportRequestScreensView>(GameScreens::AirSupportRequest);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ScreenObject(GameScreens::CaptureEnemyFlagHint), nullptr) << "it takes layer 11";
    EXPECT_EQ(SoftImpacts(), 1);
    GamePause::Hold("RewardedPopupsTest");
    RunFor(5.0f);
    EXPECT_EQ(SoftImpacts(), 1) << "game time: nothing while paused";
    GamePause::Release("RewardedPopupsTest");
    // Rings fall at about 0, 3 and 6 seconds of game time, so 6.1 unpaused seconds give three. Had
    // the 5 paused seconds counted, the total would be past ten and the popup already gone.
    RunFor(6.1f);
    EXPECT_EQ(SoftImpacts(), 3);
    EXPECT_EQ(view->ringCount(), 3);
    EXPECT_NE(ScreenObject(GameScreens::AirSupportRequest), nullptr);
    RunFor(4.0f);
    EXPECT_EQ(ScreenObject(GameScreens::AirSupportRequest), nullptr) << "its timer emptied";
}

TEST_F(RewardedPopupsTest, TheReviveOfferLetsGoAfterSevenRealSecondsNotCountingAVideo) {
    iap().SetVideoCouponCount(1);
    GamePause::Hold("RewardedPopupsTest");  // it opens over a paused game
    auto* view = Open<HealthRewardedScreensView>(GameScreens::HealthRewarded);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->videoCouponVisuals->activeSelf());
    EXPECT_FALSE(view->rewardedVisuals->activeSelf());
    ExpectGolden(GameScreens::HealthRewarded);
    // The tap asks for a video, which is never paid here: a paid one would close the offer.
    iap().SetVideoCouponCount(0);

    UIDriver::Tap(*view->rewardedButton->gameObject());
    Step(1);
    EXPECT_EQ(reviveAsks, 1);
    ShowRewardedCommand::TEMP_IS_REW_VISIBILE = true;  // a 30 s video plays
    // 1800 frames at 60 a second are far beyond the seven-second limit, so a skip here would mean
    // that the countdown ran during the video.
    Step(30 * 60);
    EXPECT_EQ(skips, 0);
    ShowRewardedCommand::TEMP_IS_REW_VISIBILE = false;
    // 360 frames are 6 seconds, still inside the limit; the 70 after them bring it to about 7.2
    // and the offer lapses.
    Step(6 * 60);
    EXPECT_EQ(skips, 0);
    Step(70);
    EXPECT_EQ(skips, 1);
    Step(120);
    EXPECT_EQ(skips, 1) << "once";

    // That answer closed the offer; the next one is turned down by hand.
    view = Open<HealthRewardedScreensView>(GameScreens::HealthRewarded);
    ASSERT_NE(view, nullptr);
    // The button reports through the same signal as the timeout, so the count goes from 1 to 2.
    // The view was fetched again because the first popup has closed.
    UIDriver::Tap(*view->noThanksButton->gameObject());
    Step(1);
    EXPECT_EQ(skips, 2);
}

}  // namespace
}  // namespace sv::test
