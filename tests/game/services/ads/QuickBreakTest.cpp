#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/locator/GameContextLocator.h"
#include "game/data/screens/ScreenVisibility.h"
#include "game/data/utils/GamePause.h"
#include "game/data/vo/IAPConsumableItemsVo.h"
#include "game/entities/buildings/DropBox.h"
#include "game/services/ads/ShowInterstitialCommand.h"
#include "game/services/ads/TempHqZoneUpgradedCommand.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/store/ISaveStore.h"
#include "tests/game/services/ads/QuickBreakFixture.h"

namespace sv::test {
namespace {

class AdCommandServiceTest : public QuickBreakFixture {};

// The timed check of level index 1: nothing for 90 s of real time, then one request at the
// first whole-second poll; while that break runs (countdown, interstitial) no second one.
TEST_F(AdCommandServiceTest, TheFirstRequestComesNinetySecondsInAndNoneWhileOneRuns) {
    ASSERT_TRUE(StartAt(1));
    LoadInterstitial();
    ASSERT_TRUE(RunUntil([this] { return !requests.empty(); }, 95.0f));
    const float at = requests.front().unscaledTime - levelStart;
    EXPECT_GE(at, 90.0f);
    EXPECT_LE(at, 92.0f);
    ASSERT_TRUE(RunUntil([this] { return requests.front().request->Finished; }, 20.0f));
    EXPECT_EQ(requests.size(), 1u) << "no request while the first was unfinished";
    EXPECT_EQ(interShown, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Level index 0, no-ads owned, the "action" trigger: no timed check at all.
TEST_F(AdCommandServiceTest, NoCheckAtTheFirstLevelWithNoAdsOrUnderTheActionTrigger) {
    struct Case {
        const char* name;
        int level;
        bool noAds;
        const char* trigger;
    };
    for (const Case c : {Case{"level 0", 0, false, "time"}, Case{"no-ads", 1, true, "time"},
                         Case{"action", 1, false, "action"}}) {
        SCOPED_TRACE(c.name);
        abTests->trigger = c.trigger;
        ASSERT_TRUE(StartAt(c.level, c.noAds));
        LoadInterstitial();
        RunFor(100.0f);
        EXPECT_TRUE(requests.empty());
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        requests.clear();
    }
}

// The last flag, a new check (the next level's) and the battle scene's removal each end the
// running check: no request comes from it afterwards.
TEST_F(AdCommandServiceTest, TheLastFlagTheNextCheckAndTheSceneRemovalCancelIt) {
    ASSERT_TRUE(StartAt(1));
    LoadInterstitial();
    abTests->type = "disabled";  // every request finished at once: the check asks every second
    AdCommandService& service = *GameContextLocator::GetAdCommandService();

    Get<GameplaySignals>()->OnLastEnemyFlagCaptured.Dispatch();
    RunFor(95.0f);
    EXPECT_TRUE(requests.empty()) << "cancelled by the last flag";

    service.CheckInterstitial().Forget();
    service.CheckInterstitial().Forget();  // the second check replaces the first
    RunFor(93.0f);
    ASSERT_FALSE(requests.empty());
    requests.clear();
    RunFor(5.0f);
    EXPECT_LE(requests.size(), 6u) << "one check polling once a second, not two";
    EXPECT_GE(requests.size(), 4u);

    service.Dispose();
    requests.clear();
    RunFor(5.0f);
    EXPECT_TRUE(requests.empty()) << "cancelled by the removal";
}

class ShowInterstitialTest : public QuickBreakFixture {};

// Every type of break, asked for once, at time scale 0 where the countdown runs: what shows,
// what drops, what is counted; every path ends with the game running and the request done.
TEST_F(ShowInterstitialTest, EachTypeOfBreakShowsItsOwnSteps) {
    struct Case {
        const char* type;
        bool countdown;
        bool ad;
        bool lootBeforeAd;
        bool lootAfterAd;
    };
    const std::vector<Case> cases{
        {"show_instantly", false, true, false, false},
        {"show_quick_break", true, true, false, false},
        {"show_quick_break_before_box", true, true, true, false},
        {"show_quick_break_box_after", true, true, false, true},
        {"disabled", false, false, false, false},
        {"no_such_type", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        abTests->type = c.type;
        ASSERT_TRUE(StartAt(2));
        LoadInterstitial();
        const int breaks = abTests->QuickBreakCount();
        const int counter = ShowInterstitialCommand::s_interstetialCounter;
        const auto request = Ask();
        if (c.countdown) {
            ASSERT_TRUE(RunUntil([this] { return Countdown() != nullptr; }, 15.0f));
            EXPECT_EQ(loot.size(), c.lootBeforeAd ? 5u : 0u);
            // The label counts down in real time, also while the game stands still.
            GamePause::Hold("Test");
            std::vector<std::string> labels{CountdownLabel()};
            for (int frame = 0; frame < 400 && Countdown(); ++frame) {
                Step();
                if (Countdown() && CountdownLabel() != labels.back()) {
                    labels.push_back(CountdownLabel());
                }
            }
            GamePause::Release("Test");
            EXPECT_EQ(labels, (std::vector<std::string>{"AD IN 5!", "AD IN 4!", "AD IN 3!",
                                                        "AD IN 2!", "AD IN 1!"}));
            EXPECT_EQ(countdowns.front()->State, IncomingAdState::TimeDone);
        }
        Step(2);
        EXPECT_EQ(Shows("quick_break"), c.ad);
        ASSERT_TRUE(RunUntil([&] { return request->Finished; }, 20.0f));
        RunUntil([this] { return !loot.empty(); }, 12.0f);  // a box after the ad falls and pays
        EXPECT_EQ(loot.size(), (c.lootBeforeAd || c.lootAfterAd) ? 5u : 0u);
        for (const auto& tag : loot) {
            EXPECT_EQ(tag.currencyType, CurrencyType::DOG_TAG_GREY);
            EXPECT_EQ(tag.poolKey, PoolKey::DogTag);
        }
        EXPECT_EQ(interShown, c.ad ? 1 : 0);
        EXPECT_EQ(abTests->QuickBreakCount(), breaks + (c.ad ? 1 : 0));
        EXPECT_EQ(ShowInterstitialCommand::s_interstetialCounter, counter + (c.ad ? 1 : 0));
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(InterstitialFlowState::adRoutineActive);
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        requests.clear();
        countdowns.clear();
        loot.clear();
        interShown = 0;
    }
}

// The countdown's skip with a coupon: it is spent and saved at once, no interstitial, the
// break still counts and the interval starts again at 60 s.
TEST_F(ShowInterstitialTest, ACouponSkipsTheAdAndIsSavedAtOnce) {
    abTests->type = "show_quick_break";
    ASSERT_TRUE(StartAt(1));
    LoadInterstitial();
    Get<IIAPModel>()->SetVideoCouponCount(1);
    const auto request = Ask();
    ASSERT_TRUE(RunUntil([this] { return Countdown() != nullptr; }, 5.0f));
    Countdown()->skipAdBtn->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return request->Finished; }, 5.0f));
    EXPECT_EQ(countdowns.front()->State, IncomingAdState::Skipped);
    EXPECT_EQ(Get<IIAPModel>()->GetVideoCouponCount(), 0);
    EXPECT_EQ(store->Load(std::string("consumable_items"), IAPConsumableItemsVo{.videoCouponCount = -1})
                  .videoCouponCount,
              0)
        << "saved at once";
    EXPECT_FALSE(Shows("quick_break"));
    EXPECT_EQ(interShown, 1);
    EXPECT_FLOAT_EQ(AdManager::InterstitialInterval(), 60.0f);
    EXPECT_NEAR(AdManager::PassedTimeSinceLastInter(), 0.0f, 0.2f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Without a coupon the skip opens the no-ads mini-shop: left without buying, the ad plays;
// bought there, one of the coupons bought is spent and the ad is skipped.
TEST_F(ShowInterstitialTest, WithoutACouponTheSkipGoesThroughTheMiniShop) {
    struct Case {
        MiniShopState outcome;
        int couponsBought;
        bool ad;
        IncomingAdState state;
        int couponsLeft;
    };
    for (const Case c : {Case{MiniShopState::Closed, 0, true, IncomingAdState::TimeDone, 0},
                         Case{MiniShopState::Purchased, 5, false, IncomingAdState::PurchaseSkipped, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        abTests->type = "show_quick_break";
        ASSERT_TRUE(StartAt(1));
        LoadInterstitial();
        Get<IIAPModel>()->SetVideoCouponCount(0);
        const auto request = Ask();
        ASSERT_TRUE(RunUntil([this] { return Countdown() != nullptr; }, 5.0f));
        Countdown()->skipAdBtn->onClick.Invoke();
        Step(2);
        ASSERT_EQ(miniShops.size(), 1u);
        EXPECT_EQ(miniShops.front()->ShopKey, "remove_ads_offers");
        EXPECT_TRUE(miniShops.front()->CloseAfterPurchase);
        EXPECT_EQ(Countdown(), nullptr) << "the countdown closes for the shop";
        Get<IIAPModel>()->AddVideoCoupons(c.couponsBought);
        miniShops.front()->State = c.outcome;
        Step(3);
        EXPECT_EQ(countdowns.front()->State, c.state);
        EXPECT_EQ(Shows("quick_break"), c.ad);
        ASSERT_TRUE(RunUntil([&] { return request->Finished; }, 10.0f));
        EXPECT_EQ(Get<IIAPModel>()->GetVideoCouponCount(), c.couponsLeft);
        EXPECT_EQ(interShown, 1);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        countdowns.clear();
        miniShops.clear();
        interShown = 0;
    }
}

// The SDK refusing, or the won level's window coming up: no ad, nothing counted, the game
// runs and the request is done.
TEST_F(ShowInterstitialTest, ARefusedAdOrTheWonLevelEndTheBreakUncounted) {
    for (const bool levelWon : {false, true}) {
        SCOPED_TRACE(levelWon ? "level won" : "refused");
        abTests->type = "show_quick_break";
        ASSERT_TRUE(StartAt(1));
        LoadInterstitial();
        const auto request = Ask();
        ASSERT_TRUE(RunUntil([this] { return Countdown() != nullptr; }, 5.0f));
        if (levelWon) {
            ScreenVisibility::levelCompletedVisible = true;
        } else {
            Ads().SetFill(AdFormat::Interstitial, false);
            Sdk::ads().ShowInterstitial("drain", {});  // plays the loaded one away
            RunFor(6.0f);
        }
        ASSERT_TRUE(RunUntil([&] { return request->Finished; }, 10.0f));
        EXPECT_FALSE(Shows("quick_break"));
        EXPECT_EQ(countdowns.front()->State, IncomingAdState::TimeDone);
        EXPECT_EQ(interShown, 0);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(InterstitialFlowState::adRoutineActive);
        ScreenVisibility::levelCompletedVisible = false;
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        countdowns.clear();
    }
}

// "show_instantly": the third counted interstitial offers the no-ads mini-shop, without
// waiting on it; not while the starter pack shows.
TEST_F(ShowInterstitialTest, TheThirdInstantInterstitialOffersTheMiniShop) {
    for (const bool starterPack : {false, true}) {
        SCOPED_TRACE(starterPack ? "starter pack up" : "no starter pack");
        abTests->type = "show_instantly";
        ASSERT_TRUE(StartAt(2));
        LoadInterstitial();
        ShowInterstitialCommand::s_interstetialCounter = 2;
        ScreenVisibility::starterPackVisible = starterPack;
        const auto request = Ask();
        EXPECT_TRUE(request->Finished);
        EXPECT_TRUE(Shows("quick_break"));
        EXPECT_EQ(ShowInterstitialCommand::s_interstetialCounter, 3);
        ASSERT_EQ(miniShops.size(), starterPack ? 0u : 1u);
        if (!starterPack) {
            EXPECT_EQ(miniShops.front()->ShopKey, "remove_ads_offers");
            EXPECT_FALSE(miniShops.front()->CloseAfterPurchase);
        }
        ScreenVisibility::starterPackVisible = false;
        CloseApp();
        ASSERT_TRUE(RegisterDataPack().empty());
        miniShops.clear();
    }
}

// Walls of the soldier's collision layer on all eight sides: the box lands at his feet; one
// side open: five units along it.
TEST_F(ShowInterstitialTest, TheBoxSearchTakesTheFirstOpenSideOrTheSoldiersPlace) {
    ASSERT_TRUE(StartAt(0));
    const Vector3 at(500.0f, 0.0f, 500.0f);
    std::vector<GameObject*> walls;
    for (int step = 0; step < 8; ++step) {
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(LayerMask::NameToLayer("PlayerCollision"));
        const Vector3 direction =
            Quaternion::AngleAxis(45.0f * static_cast<float>(step), Vector3::up()) * Vector3::forward();
        wall->transform()->SetPosition(at + direction * 3.0f + Vector3::up() * 0.5f);
        wall->AddComponent<BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, 1.0f));
        walls.push_back(wall);
    }
    Step(2);
    EXPECT_EQ(ShowInterstitialCommand::FindEmptyPositionNear(at), at);
    Object::DestroyImmediate(walls[0]);  // forward opens
    Step(2);
    const Vector3 open = ShowInterstitialCommand::FindEmptyPositionNear(at);
    EXPECT_NEAR(open.x, 500.0f, 1e-3f);
    EXPECT_NEAR(open.z, 505.0f, 1e-3f);
}

// The touch variant: one box waits by the soldier; while it stands no second one comes, and
// when it is taken away (a section change) the routine ends and finishes its request.
TEST_F(ShowInterstitialTest, ATouchBoxTakenAwayEndsItsRoutine) {
    abTests->type = "show_when_box_touched";
    ASSERT_TRUE(StartAt(1));
    LoadInterstitial();
    const auto first = Ask();
    ASSERT_TRUE(RunUntil([] { return !ShowInterstitialCommand::abVariant3Boxes().empty(); }, 3.0f));
    const auto second = Ask();
    RunFor(1.0f);
    EXPECT_TRUE(second->Finished) << "a box already waits";
    EXPECT_EQ(ShowInterstitialCommand::abVariant3Boxes().size(), 1u);
    EXPECT_FALSE(first->Finished);
    Object::Destroy(ShowInterstitialCommand::abVariant3Boxes().front());
    Step(3);
    EXPECT_TRUE(first->Finished);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

class TempHqZoneTest : public QuickBreakFixture {};

// A rank-area upgrade at game time t: a break asked for before t + 4 is refused at once; one
// asked for after runs.
TEST_F(TempHqZoneTest, ARankAreaUpgradeHoldsBreaksBackForFourSeconds) {
    abTests->type = "show_quick_break";
    ASSERT_TRUE(StartAt(1));
    LoadInterstitial();
    const auto rankArea = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::RANK_AREA);
    Get<GameplaySignals>()->OnBuildingUpgraded.Dispatch(rankArea);
    const float t = Time::time();
    RunFor(3.8f);
    const auto early = Ask();
    Step();
    EXPECT_TRUE(early->Finished);
    EXPECT_TRUE(countdowns.empty());
    RunFor(0.5f);
    ASSERT_GE(Time::time(), t + 4.0f);
    const auto late = Ask();
    Step();
    EXPECT_FALSE(late->Finished);
    EXPECT_EQ(countdowns.size(), 1u);
}

}  // namespace
}  // namespace sv::test

namespace sv::test {
namespace {

// The level left while the box routine's countdown runs, the game held: nothing stays
// paused or marked, the request is done, and the game closes cleanly.
TEST_F(ShowInterstitialTest, LeavingMidBreakLeavesNothingBehind) {
    {
        abTests->type = "show_quick_break_before_box";
        ASSERT_TRUE(StartAt(1));
        LoadInterstitial();
        Get<IIAPModel>()->SetVideoCouponCount(1);
        const auto request = Ask();
        ASSERT_TRUE(RunUntil([this] { return Countdown() != nullptr; }, 15.0f));
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the box routine holds the game";
        ASSERT_TRUE(SceneManager::UnloadScene("LevelContext"));
        Step(3);
        EXPECT_TRUE(request->Finished);
        EXPECT_FALSE(InterstitialFlowState::adRoutineActive);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace sv::test
