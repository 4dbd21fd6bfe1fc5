/*
 * Plays a whole shop visit in a scene, without a window, and checks it frame by frame. The
 * ShopStand starts both SDKs, polls for a rewarded ad, and buys a pack from inside the reward
 * callback, noting each event with its frame number. Meanwhile the test steps the engine and
 * samples what is on screen after every frame. At the end the notes give the frames at which
 * things should change, and the samples must agree with them on every frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

// A stand in a scene that does what the lobby does with the SDKs: it starts the ads and
// the store, shows the banner, offers a rewarded ad for bucks and then sells a pack.
class ShopStand : public Behaviour {
public:
    std::vector<std::pair<std::int64_t, std::string>> notes;

    void Start() override {
        // The event is shared and not owned by this object, so the token is kept for OnDestroy to
        // remove a listener that captures this.
        overlayToken_ = IPurchaseLayer::OverlayToggled().Add(
            [this](bool on) { Note(on ? "overlay on" : "overlay off"); });
        Sdk::ads().Initialize([this](bool ok) {
            Note(ok ? "ads started" : "ads failed");
            AdManager::ShowBanner(0.0f);
            // With no delay the banner is up before ShowBanner returns, so the flag can be read
            // straight away.
            if (AdManager::IsBannerVisible()) {
                Note("banner shown");
            }
        });
        Sdk::purchases().Initialize([this](bool ok) { Note(ok ? "store ready" : "store failed"); });
    }

    void Update() override {
        // Polled each frame because the ad loads some time after the SDK has started; askedForAd_
        // keeps it to a single request when another ad becomes ready later.
        if (!askedForAd_ && Sdk::ads().IsRewardedReady()) {
            askedForAd_ = true;
            AdManager::SetPlacement("shop");
            AdManager::DisplayRewarded(
                "RewardedBucks", [this](bool earned) { OnReward(earned); },
                [this] { Note("rewarded closed"); });
            // DisplayRewarded returns nothing used here, so the flag tells whether the ad was
            // accepted.
            if (AdManager::IsIRewardedVisible()) {
                Note("rewarded shown");
            }
        }
    }

    void OnDestroy() override { IPurchaseLayer::OverlayToggled().Remove(overlayToken_); }

private:
    void OnReward(bool earned) {
        Note(earned ? "reward earned" : "no reward");
        RewardContainer granted;
        granted.currenciesReceived = {{{"Bucks", 50}}};
        TarnAnalyticsWrapper::RewardVideoCollect("RewardedBucks", 1, granted);
        // Buying here, before the ad has reported its closing, puts "overlay on" ahead of
        // "rewarded closed" in the notes.
        Sdk::purchases().Buy("small_bucks", [this](const PurchaseOutcome& outcome) {
            Note((outcome.success() ? "bought " : "not bought ") + outcome.product.id + " " +
                 outcome.product.priceText);
        });
    }

    void Note(std::string what) { notes.emplace_back(Time::frameCount(), std::move(what)); }

    bool askedForAd_ = false;
    int overlayToken_ = 0;
};

class AdsSdkHeadlessSceneTest : public test::SdkFixture {};

TEST_F(AdsSdkHeadlessSceneTest, ABannerARewardedAdAndAPurchaseFrameByFrame) {
    ShopStand* stand = nullptr;
    // The scene's object owns the stand; the test only borrows the pointer to read its notes.
    SceneManager::RegisterScene("Lobby", [&](Scene) {
        stand = GameObject::Create("ShopStand")->AddComponent<ShopStand>();
    });
    SceneManager::LoadScene("Lobby");

    // Frame by frame: what a player would see on each.
    struct Seen {
        bool banner = false;
        bool rewarded = false;
        bool overlay = false;
    };
    std::vector<Seen> frames;
    bool overlay = false;
    IPurchaseLayer::OverlayToggled().Add([&](bool on) { overlay = on; });
    // 1500 frames are 25 s, enough for the 17.5 s the visit takes: 0.5 to start, 1 to load, 15 to
    // play and 1 to approve.
    for (int frame = 0; frame < 25 * 60; ++frame) {
        Engine::Step(kFrame);
        // Sampled after the step, so frames[0] shows the state at the end of frame 1.
        frames.push_back({AdManager::IsBannerVisible(), AdManager::IsIRewardedVisible(), overlay});
    }
    ASSERT_NE(stand, nullptr);

    std::vector<std::string> order;
    for (const auto& [frame, what] : stand->notes) {
        order.push_back(what);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{
                  "ads started", "banner shown", "store ready", "rewarded shown", "reward earned",
                  "overlay on", "rewarded closed", "overlay off", "bought small_bucks $1.99"}));

    // Gives the frame of the first note with this text, or -1 if there is none. The -1 is spelled
    // as std::int64_t because both returns must deduce the same type.
    auto frameOf = [&](const std::string& what) {
        for (const auto& [frame, note] : stand->notes) {
            if (note == what) {
                return frame;
            }
        }
        return std::int64_t{-1};
    };
    // The SDKs answer later, in unscaled seconds: the ads start in half a second, the first
    // rewarded ad loads a second after, plays fifteen, and the store approves after one.
    EXPECT_EQ(frameOf("ads started"), 31);
    EXPECT_EQ(frameOf("rewarded shown") - frameOf("ads started"), 60);
    EXPECT_NEAR(static_cast<double>(frameOf("reward earned") - frameOf("rewarded shown")), 15 * 60,
                1);
    EXPECT_NEAR(static_cast<double>(frameOf("overlay off") - frameOf("overlay on")), 60, 1);

    // Notes carry frame numbers that start at 1 while the samples start at index 0: a banner noted
    // in frame 31 is first seen in frames[30].
    const auto shownAt = static_cast<std::size_t>(frameOf("banner shown") - 1);
    const auto rewardedAt = static_cast<std::size_t>(frameOf("rewarded shown") - 1);
    const auto closedAt = static_cast<std::size_t>(frameOf("rewarded closed") - 1);
    const auto buyingAt = static_cast<std::size_t>(frameOf("overlay on") - 1);
    const auto boughtAt = static_cast<std::size_t>(frameOf("overlay off") - 1);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        // The banner stays up to the last frame, also while the video and the purchase overlay are
        // showing; the other two are up from their opening frame until just before their closing
        // one.
        EXPECT_EQ(frames[i].banner, i >= shownAt);
        EXPECT_EQ(frames[i].rewarded, i >= rewardedAt && i < closedAt);
        EXPECT_EQ(frames[i].overlay, i >= buyingAt && i < boughtAt);
    }
    EXPECT_TRUE(Sdk::ads().IsBannerShown());
    EXPECT_FALSE(Sdk::purchases().IsPurchaseInProgress());
    EXPECT_EQ(AdManager::lastRewardedPlacement(), "shop");
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    const auto& reward = lines[0];
    EXPECT_EQ(reward["event"], "reward_video_collected");
    // The event carries the placement set before the show, not the "RewardedBucks" name given to
    // the call.
    EXPECT_EQ(reward["placement"], "shop");
    EXPECT_EQ(reward["reward"]["product"]["virtual_currencies"][0]["amount"], 50);
    // The registered builder refers to this test's local stand, so it must not outlive the test.
    SceneManager::UnregisterScene("Lobby");
}

}  // namespace
}  // namespace sv
