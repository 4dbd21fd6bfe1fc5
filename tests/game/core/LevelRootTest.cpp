#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/core/LevelContextTestSupport.h"

namespace sv::test {
namespace {

class LevelRootTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Sdk::SetAds(ads);
        Sdk::SetNetwork(network);
        AdManager::SetSaveStore(saveStore);
        bool started = false;
        ads->Initialize([&](bool success) { started = success; });
        FramesUntil([&] { return started; });
    }

    // The device loses its connection the way the monitor finds out: two failed probes.
    void GoOffline() {
        network->SetOnline(false);
        ZelOfflineDetection::Start();
        FramesUntil([] { return ZelOfflineDetection::ConnectionLost(); }, 5.0);
    }

    std::shared_ptr<LocalAdsSdk> ads = std::make_shared<LocalAdsSdk>();
    std::shared_ptr<LocalNetworkProbe> network = std::make_shared<LocalNetworkProbe>();
};

TEST_F(LevelRootTest, LevelScreensDropTheSafeArea) {
    std::vector<SafeAreaBannerPosition> heard;
    Shared<ScreenSignals>()->SafeAreaChanged.AddListener(
        [&](SafeAreaBannerPosition position) { heard.push_back(position); });
    ASSERT_TRUE(OpenLevel());
    EXPECT_EQ(heard, std::vector<SafeAreaBannerPosition>{SafeAreaBannerPosition::NoSafeArea});
}

struct BannerCase {
    bool noAds;
    bool offline;
    bool banner;
};

class LevelRootBannerTest : public LevelRootTest,
                            public ::testing::WithParamInterface<BannerCase> {};

// The banner comes back once the level has faded in (the longer of the interstitial delay,
// 2 s here, and the fade), unless ads are bought off or the device is offline.
TEST_P(LevelRootBannerTest, TheBannerFollowsTheNoAdsPurchaseAndTheConnection) {
    const BannerCase c = GetParam();
    ASSERT_FLOAT_EQ(RemoteConfigVars::inter_OpenDelay, 2.0f);
    if (c.offline) {
        GoOffline();
    }
    // The banner as the lobby left it, then the purchase (stored, so the ad layer sees it too).
    AdManager::SetBannerVisibleNow(!c.banner);
    ASSERT_EQ(AdManager::IsBannerVisible(), !c.banner);
    Shared<IIAPModel>()->SetNoAdsPurchased(c.noAds);

    ASSERT_TRUE(OpenLevel());
    Run(1.9);
    EXPECT_EQ(AdManager::IsBannerVisible(), !c.banner) << "still fading in";
    Run(0.2);
    EXPECT_EQ(AdManager::IsBannerVisible(), c.banner);
}

INSTANTIATE_TEST_SUITE_P(NoAdsAndConnection, LevelRootBannerTest,
                         ::testing::Values(BannerCase{false, false, true},
                                           BannerCase{true, false, false},
                                           BannerCase{false, true, false},
                                           BannerCase{true, true, false}));

}  // namespace
}  // namespace sv::test
