/*
 * Drives AdManager against a local SDK whose ads last a few seconds, and checks its visibility
 * flags, its recorded times and placements, and which callbacks run. SetUp waits until an
 * interstitial and a rewarded ad are both loaded, so a test can show either at once. Callbacks
 * append to one list, which lets a test check their order as well as their number. The tests
 * together fix how the endings differ: a refusal, an early close, a payout and the debug switch
 * each call back in their own way.
 */
#include "game/services/frontends/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

class AdManagerTest : public test::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        LocalAdsSdk::Options options;
        options.interstitialSeconds = 2.0;
        options.rewardedSeconds = 3.0;
        ads = std::make_shared<LocalAdsSdk>(options);
        Sdk::SetAds(ads);
        AdManager::SetSaveStore(store);
        bool started = false;
        ads->Initialize([&](bool success) { started = success; });
        // Starting and loading take several frames; without this wait a test's first show could be
        // refused for want of an ad.
        FramesUntil(
            [&] { return started && ads->IsInterstitialReady() && ads->IsRewardedReady(); });
    }

    std::shared_ptr<LocalAdsSdk> ads;
    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::vector<std::string> heard;
};

TEST_F(AdManagerTest, TheFirstUseSetsTheSdksRemoteConfiguration) {
    // SetUp has already used AdManager, so only a reset engine gives a first use again. The
    // configuration must be read before the placement, since even that getter triggers the setup.
    Engine::Reset();
    auto fresh = std::make_shared<LocalAdsSdk>();
    Sdk::SetAds(fresh);
    EXPECT_FALSE(fresh->remoteConfiguration().bidOptimisation);
    EXPECT_EQ(AdManager::lastRewardedPlacement(), "not_specified");
    EXPECT_TRUE(fresh->remoteConfiguration().bidOptimisation);
}

TEST_F(AdManagerTest, TheIntervalHoldsInterstitialsBack) {
    EXPECT_FALSE(AdManager::IsInterstitalIntervalReached());  // 90 s from launch
    // Runs to just past 90 s on the unscaled clock: had SetUp taken 1.5 s, this would run 88.55 s.
    Run(90.0 - Time::unscaledTimeAsDouble() + 0.05);
    EXPECT_TRUE(AdManager::IsInterstitalIntervalReached());

    ASSERT_TRUE(
        AdManager::DisplayInterstitialForce("quick_break", [&] { heard.push_back("closed"); }));
    EXPECT_TRUE(AdManager::IsInterstetialVisible());
    EXPECT_EQ(AdManager::lastInterPlacement(), "quick_break");
    EXPECT_EQ(AdManager::lastRewardedPlacement(), "quick_break");
    FramesUntil([&] { return !heard.empty(); });
    // Read in the frame in which the callback was heard, so it can be compared with the time
    // AdManager recorded.
    const float closedAt = Time::unscaledTime();
    EXPECT_FALSE(AdManager::IsInterstetialVisible());
    EXPECT_FLOAT_EQ(AdManager::LastInterstitialShowTime(), closedAt);
    EXPECT_FLOAT_EQ(AdManager::InterstitialInterval(), 60.0f);
    // After an interstitial the wait is 60 s from its closing: 59.9 s is too early, 60.1 s is
    // enough.
    Run(59.9);
    EXPECT_FALSE(AdManager::IsInterstitalIntervalReached());
    Run(0.2);
    EXPECT_TRUE(AdManager::IsInterstitalIntervalReached());

    // A rewarded payout holds interstitials back as well.
    AdManager::SetPlacement("power_up");
    AdManager::DisplayRewarded(
        "nuke", [&](bool r) { heard.push_back(r ? "earned" : "refused"); },
        [&] { heard.push_back("closed"); });
    EXPECT_TRUE(AdManager::IsIRewardedVisible());
    // The list already holds the interstitial's "closed", so three entries mean that the payout
    // and the closing have both arrived.
    FramesUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "earned", "closed"}));
    EXPECT_FALSE(AdManager::IsIRewardedVisible());
    EXPECT_FLOAT_EQ(AdManager::LastRewardedShowTime(), Time::unscaledTime());
    EXPECT_FALSE(AdManager::IsInterstitalIntervalReached());
    // The placement set beforehand is kept; the "nuke" passed to the show does not replace it.
    EXPECT_EQ(AdManager::lastRewardedPlacement(), "power_up");
}

TEST_F(AdManagerTest, AnAdOnScreenRefusesTheOtherKind) {
    ASSERT_TRUE(AdManager::DisplayInterstitialForce("user_idle", {}));
    AdManager::DisplayRewarded(
        "magnet", [&](bool r) { heard.push_back(r ? "earned" : "refused"); },
        [&] { heard.push_back("closed"); });
    // A refused rewarded ad answers within the call, first with false and then with closed.
    EXPECT_EQ(heard, (std::vector<std::string>{"refused", "closed"}));
    Run(5.0);
    // The flag alone is enough to refuse an interstitial; no rewarded ad is playing. Unlike a
    // refused rewarded ad, this refusal shows only in the return value, and the callback does not
    // run.
    AdManager::SetIRewardedVisible(true);
    EXPECT_FALSE(
        AdManager::DisplayInterstitialForce("back_to_lobby", [&] { heard.push_back("never"); }));
    Run(5.0);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AdManagerTest, AnSdkRefusalLeavesNoAdVisible) {
    // The ad already loaded can still be shown; having no fill only keeps another from loading
    // after it.
    ads->SetFill(AdFormat::Interstitial, false);
    ASSERT_TRUE(AdManager::DisplayInterstitialForce("quick_break", {}));  // the one loaded
    Run(5.0);
    EXPECT_FALSE(
        AdManager::DisplayInterstitialForce("user_idle", [&] { heard.push_back("never"); }));
    EXPECT_FALSE(AdManager::IsInterstetialVisible());
    EXPECT_EQ(AdManager::lastInterPlacement(), "user_idle");  // kept although refused

    Sdk::SetAds(std::make_shared<LocalAdsSdk>());  // not started: refuses everything
    AdManager::DisplayRewarded(
        "health", [&](bool r) { heard.push_back(r ? "earned" : "refused"); },
        [&] { heard.push_back("closed"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"refused", "closed"}));
    EXPECT_FALSE(AdManager::IsIRewardedVisible());
}

// Closing early is not reported as a refusal: the reward callback does not run at all, so a caller
// that needs an answer has to take it from the closed callback.
TEST_F(AdManagerTest, ARewardedAdClosedEarlyOnlyCallsClosed) {
    ads->ScriptNextShow(AdCompletion::Closed);
    AdManager::DisplayRewarded(
        "drop_box", [&](bool r) { heard.push_back(r ? "earned" : "refused"); },
        [&] { heard.push_back("closed"); });
    Run(5.0);
    EXPECT_EQ(heard, std::vector<std::string>{"closed"});
}

// With the switch on, an interstitial returns false yet runs its closed callback, and a rewarded
// ad pays out without calling closed. Both differ from a refusal, where the interstitial's
// callback stays silent and the rewarded ad calls both of its own.
TEST_F(AdManagerTest, TheDebugSwitchShowsNothing) {
    AdManager::debug_no_ads = true;
    EXPECT_FALSE(
        AdManager::DisplayInterstitialForce("quick_break", [&] { heard.push_back("closed"); }));
    AdManager::DisplayRewarded(
        "nuke", [&](bool r) { heard.push_back(r ? "earned" : "refused"); },
        [&] { heard.push_back("never"); });
    Run(5.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "earned"}));
    EXPECT_FALSE(ads->IsFullScreenAdShowing());
}

TEST_F(AdManagerTest, TheBannerFollowsItsDelaysInGameTimeAndTheStoredNoAds) {
    AdManager::ShowBanner(2.0f);
    // Hiding at once does not cancel the show still waiting its 2 s; that one takes effect later
    // and decides the outcome.
    AdManager::HideBanner(0.0f);
    EXPECT_FALSE(ads->IsBannerShown());
    Time::SetTimeScale(0.0f);
    Run(3.0);  // paused: the wait stands still
    EXPECT_FALSE(AdManager::IsBannerVisible());
    Time::SetTimeScale(1.0f);
    Run(2.1);
    EXPECT_TRUE(AdManager::IsBannerVisible());  // the later end wins
    EXPECT_TRUE(ads->IsBannerShown());

    AdManager::SetBannerVisible(false, 0.0f);
    EXPECT_FALSE(AdManager::IsBannerVisible() || ads->IsBannerShown());
    // The stored purchase is looked up when the banner is asked for, so changing it here affects
    // the very next call.
    store->Save("hasNoAdsPurchased", true);
    AdManager::ShowBanner(0.0f);
    EXPECT_FALSE(AdManager::IsBannerVisible() || ads->IsBannerShown());

    // A banner the SDK cannot fill keeps the flag as it was.
    store->Save("hasNoAdsPurchased", false);
    ads->SetFill(AdFormat::Banner, false);
    AdManager::SetBannerVisibleNow(true);
    EXPECT_FALSE(AdManager::IsBannerVisible());
}

}  // namespace
}  // namespace sv
