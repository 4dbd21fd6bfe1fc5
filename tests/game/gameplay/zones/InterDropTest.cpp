#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/data/utils/GamePause.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "game/entities/buildings/DropBox.h"
#include "game/gameplay/zones/HandleInterDropInteractableCommand.h"
#include "game/services/ads/ShowInterstitialCommand.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/game/IncomingAdWindow.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {
namespace {

using Handler = HandleInterDropInteractableCommand;

class QuickBreakAbTests : public AbTestService {
public:
    StringHash QuickBreakType() const override { return type; }
    StringHash SkippableBreak() const override { return skippable; }
    std::string type{Handler::kTouchVariant};
    std::string skippable{Handler::kSkippableBreak};
};

// A shipped level in the touch variant of the quick break, with quick-break crates laid
// beside the soldier as the ad flow lays them, and the countdown window answered by the test.
class InterDropTest : public ZoneHarness {
protected:
    bool StartAt(int index, bool noAds = false) {
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        onBoot = [this, noAds](MVCContext& app) {
            app.crossContextBinder()->Unbind<AbTestService>();
            BindingExtension::BindCrossContextSingleton<AbTestService>(*app.injectionBinder(), abTests);
            app.injectionBinder()->GetInstance<IIAPModel>()->SetNoAdsPurchased(noAds);
        };
        onLevelContext = [this](MVCContext& level) { Record(level); };
        return StartLevel() && WalkTo(OpenGround());
    }

    // A landed crate a few steps from the soldier, out of his reach until he walks up.
    DropBox& LayCrate(const Vector3& offset = {0.0f, 0.0f, -5.0f}) {
        GameObject* object = Object::Instantiate(Resources::Load<GameObject>("Prefabs/InterDropBox"));
        object->transform()->SetPosition(SoldierPosition() + offset);
        auto* box = object->GetComponent<DropBox>();
        box->MakeDropped();
        return *box;
    }
    // Walks the soldier up against the crate, into its zone: a break takes his control.
    void Touch(const DropBox& box) {
        for (int frame = 0; frame < 600 && !InterstitialFlowState::quickBreakInProgress; ++frame) {
            Vector3 delta = box.transform()->position() - SoldierPosition();
            delta.y = 0.0f;
            if (delta.magnitude() < kTouchDistance || box.hasCompletedOpen) {
                break;
            }
            Steer(AxisFor(delta));
            Step();
        }
        Stop();
        Step(5);
    }
    // The countdown window's answer, as its skip, buy-off or run-out would give it.
    void Answer(IncomingAdState state) {
        ASSERT_TRUE(status) << "no countdown window was asked for";
        status->State = state;
        Step(2);
    }
    // The ad SDK up and an interstitial loaded.
    static void LoadInterstitial() {
        Sdk::ads().Initialize([](auto&&...) {});
        for (int i = 0; i < 300 && !Sdk::ads().IsInterstitialReady(); ++i) {
            Step();
        }
        ASSERT_TRUE(Sdk::ads().IsInterstitialReady());
    }

    // The game closed, for the next case to start its own level.
    void NextRun() {
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        loot.clear();
        status.reset();
        interShown = 0;
    }
    std::size_t Opened(std::string_view key) const {
        return static_cast<std::size_t>(std::count(openedScreens.begin(), openedScreens.end(), key));
    }
    bool Unlocked() const { return !InterstitialFlowState::quickBreakInProgress && !Soldier().forceDisableInteraction; }

    static constexpr float kTouchDistance = 1.4f;

    std::shared_ptr<QuickBreakAbTests> abTests = std::make_shared<QuickBreakAbTests>();
    std::shared_ptr<IncomingAdWindow::Status> status;
    std::vector<DeadUnitCurrencySpawnArgs> loot;
    int interShown = 0;

private:
    void Record(MVCContext& level) {
        const auto injector = level.injectionBinder();
        injector->GetInstance<ScreenSignals>()->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) {
            if (const auto* sent = std::any_cast<std::shared_ptr<IncomingAdWindow::Status>>(&args.PanelParam)) {
                status = *sent;
            }
        });
        injector->GetInstance<GameplaySignals>()->SpawnDeadUnitCurrency.AddListener(
            [this](const DeadUnitCurrencySpawnArgs& args) { loot.push_back(args); });
        injector->GetInstance<AdSignals>()->OnInterShown.AddListener([this] { ++interShown; });
    }
};

// Five grey tags within a step of the crate, laid at once; the crate open and gone a second on.
void ExpectLooted(const std::vector<DeadUnitCurrencySpawnArgs>& loot, DropBox& box) {
    ASSERT_EQ(loot.size(), static_cast<std::size_t>(Handler::kLootTags));
    const Vector3 at = box.transform()->position();
    for (const auto& tag : loot) {
        EXPECT_EQ(tag.currencyType, CurrencyType::DOG_TAG_GREY);
        EXPECT_EQ(tag.poolKey, PoolKey::DogTag);
        EXPECT_FLOAT_EQ(tag.duration, 0.0f);
        EXPECT_FLOAT_EQ(tag.spawnPoint.y, at.y);
        EXPECT_LE(Vector3::Distance(tag.spawnPoint, at), 1.0f);
    }
    EXPECT_TRUE(box.hasCompletedOpen);
}

TEST_F(InterDropTest, TheBuiltInVariantIgnoresTheCrate) {
    abTests->type = "show_quick_break_box_after";
    ASSERT_TRUE(StartAt(0));
    DropBox& box = LayCrate();
    Touch(box);
    EXPECT_EQ(Opened(GameScreens::IncomingAd), 0u);
    EXPECT_TRUE(loot.empty());
    EXPECT_FALSE(box.hasCompletedOpen);
    EXPECT_TRUE(Unlocked());
}

// No ads owned: the crate spills its tags and opens at once, no screen, and goes a second on.
TEST_F(InterDropTest, WithoutAdsTheCrateLootsAtOnce) {
    ASSERT_TRUE(StartAt(0, /*noAds=*/true));
    DropBox& box = LayCrate();
    const Ref<GameObject> object(box.gameObject());
    Touch(box);
    ExpectLooted(loot, box);
    EXPECT_EQ(Opened(GameScreens::IncomingAd), 0u);
    EXPECT_EQ(Opened(GameScreens::AdBreak), 0u);
    EXPECT_TRUE(Unlocked());
    RunFor(Handler::kDestroyAfter + 0.1f);
    EXPECT_FALSE(object);
}

// The countdown skipped with a coupon or bought away: loot without an interstitial.
TEST_F(InterDropTest, ASkippedOrBoughtOffCountdownLootsWithoutAnAd) {
    for (const IncomingAdState answer : {IncomingAdState::Skipped, IncomingAdState::PurchaseSkipped}) {
        SCOPED_TRACE(static_cast<int>(answer));
        ASSERT_TRUE(StartAt(0));
        DropBox& box = LayCrate();
        Touch(box);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->Data.Duration, 5);
        EXPECT_EQ(status->Data.RewardAmount, 5);
        EXPECT_TRUE(loot.empty()) << "nothing before the answer";
        EXPECT_TRUE(Soldier().forceDisableInteraction);
        Answer(answer);
        ExpectLooted(loot, box);
        EXPECT_FALSE(AdManager::IsInterstetialVisible());
        EXPECT_EQ(interShown, 1);
        EXPECT_TRUE(Unlocked());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        NextRun();
    }
}

// The countdown ran out: the interstitial plays with the game paused, then the loot; with no
// ad to show the break ends empty-handed and the crate waits for the next touch.
TEST_F(InterDropTest, ARunOutCountdownShowsTheInterstitialOrEndsWithoutLoot) {
    ASSERT_TRUE(StartAt(0));
    DropBox& box = LayCrate();
    Touch(box);
    Answer(IncomingAdState::TimeDone);
    EXPECT_TRUE(loot.empty()) << "the ad SDK is not up: no interstitial, no loot";
    EXPECT_FALSE(box.hasCompletedOpen);
    EXPECT_TRUE(Unlocked());
    EXPECT_EQ(interShown, 0);

    LoadInterstitial();
    status.reset();
    ASSERT_TRUE(WalkTo(OpenGround()));
    Touch(box);
    Answer(IncomingAdState::TimeDone);
    EXPECT_TRUE(AdManager::IsInterstetialVisible());
    EXPECT_TRUE(GamePause::IsHeldBy(Handler::kPauseHold));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(loot.empty());
    for (int frame = 0; frame < 600 && loot.empty(); ++frame) {
        Step();  // the interstitial plays its length in real time
    }
    ExpectLooted(loot, box);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(interShown, 1);
    EXPECT_TRUE(Unlocked());
}

// Without a skippable countdown the short ad-break banner runs two seconds of game time.
TEST_F(InterDropTest, AnUnskippableBreakShowsTheBannerForTwoSeconds) {
    abTests->skippable = "none";
    ASSERT_TRUE(StartAt(0));
    DropBox& box = LayCrate();
    Touch(box);
    EXPECT_EQ(Opened(GameScreens::AdBreak), 1u);
    EXPECT_FALSE(status);
    EXPECT_FALSE(Unlocked());
    RunFor(Handler::kAdBreakSeconds + 0.1f);
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(loot.empty());
}

// One break at a time: a second crate touched meanwhile is ignored. The soldier cannot
// interact during the break, but tags on the ground still come to him.
TEST_F(InterDropTest, DuringABreakOtherCratesAndZonesWait) {
    ASSERT_TRUE(StartAt(0));
    DropBox& first = LayCrate();
    DropBox& second = LayCrate({5.0f, 0.0f, 0.0f});
    Touch(first);
    const auto firstStatus = status;
    ASSERT_TRUE(firstStatus);
    EXPECT_FALSE(Soldier().canInteract());
    Touch(second);
    EXPECT_EQ(Opened(GameScreens::IncomingAd), 1u);

    const std::int32_t before = Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY);
    DropTags(SoldierPosition(), CurrencyType::DOG_TAG_GREY, 3);
    RunFor(2.0f);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY), before + 3);

    Answer(IncomingAdState::Skipped);
    EXPECT_TRUE(first.hasCompletedOpen);
    EXPECT_FALSE(second.hasCompletedOpen);
    EXPECT_TRUE(Soldier().canInteract());
}

// A break counts as an interstitial from the third level on; the quick-break count always.
TEST_F(InterDropTest, TheInterstitialCounterCountsFromTheThirdLevel) {
    struct Case {
        int level;
        int counted;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.level);
        InterstitialFlowState::Reset();
        const int breaks = abTests->QuickBreakCount();
        ASSERT_TRUE(StartAt(c.level));
        DropBox& box = LayCrate();
        Touch(box);
        Answer(IncomingAdState::Skipped);
        EXPECT_EQ(ShowInterstitialCommand::s_interstetialCounter, c.counted);
        EXPECT_EQ(abTests->QuickBreakCount(), breaks + 1);
        NextRun();
    }
}

// The level left in the middle of a break: nothing stays locked or paused, and the ad's late
// close finds nothing to loot.
TEST_F(InterDropTest, LeavingMidBreakLeavesNothingLocked) {
    abTests->skippable = "none";
    ASSERT_TRUE(StartAt(0));
    LoadInterstitial();
    DropBox& box = LayCrate();
    Touch(box);
    RunFor(Handler::kAdBreakSeconds + 0.1f);
    ASSERT_TRUE(GamePause::IsHeldBy(Handler::kPauseHold)) << "the interstitial plays";
    PlayerSoldier& soldier = Soldier();
    Get<UISignals>()->OnExitToLobby.Dispatch();
    EXPECT_FALSE(InterstitialFlowState::quickBreakInProgress);
    EXPECT_FALSE(soldier.forceDisableInteraction);
    EXPECT_FALSE(GamePause::IsHeldBy(Handler::kPauseHold));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    RunFor(6.0f);  // the interstitial closes after the handler is gone
    EXPECT_TRUE(loot.empty());
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sv::test
