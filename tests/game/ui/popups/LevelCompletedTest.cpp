/*
 * Checks how the window of a won level leads to the hand-over, the OnSectionComplete signal, when
 * the player keeps the chest, loses it, opens it for a video or goes on without a reward. Fakes
 * replace the chest, currency and A/B services; two of them and three signal listeners write into
 * one shared list, calls, whose order shows what ran before what. Most tests open the window
 * directly, tap, step frames and read that list. The last one starts from the captured flag and
 * ends in the lobby.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/services/AbTestService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/popups/LevelCompletedScreensView.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/Sdk.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

using Calls = std::vector<std::string>;

// Three slots the test fills; the claim queue's window closes when the test says.
class FakeChests : public TimedChestService {
public:
    // Keeps a reference to the fixture's list, which FakeCurrency shares, so the calls of both
    // land in one order. The list has to outlive the fake.
    explicit FakeChests(Calls& calls) : calls_(calls) {}
    bool CanQueueChest() const override { return canQueue; }
    // Kept apart from calls, so a queued chest doesn't show up in the order lists that the tests
    // compare.
    void QueueChest(TimedChestType type) override { queued.push_back(type); }
    std::string GetChestTitle(TimedChestType type) const override {
        return Enum<TimedChestType>::ToString(type) + " Chest";
    }
    std::int32_t GetChestOpenDuration(TimedChestType) const override { return minutes; }
    Task<> CheckChestQueue(OpenFrom) override {
        calls_.push_back("CheckChestQueue");
        // Stays pending until the test completes queueClosed, which gives it time to look at the
        // game while the chest window counts as open.
        return queueClosed.GetTask();
    }

    bool canQueue = true;
    std::int32_t minutes = 180;
    std::vector<TimedChestType> queued;
    CompletionSource<> queueClosed;

private:
    Calls& calls_;
};

class FakeCurrency : public CurrencyService {
public:
    explicit FakeCurrency(Calls& calls) : calls_(calls) {}
    void ClaimProduct(const ProductItem&) override { calls_.push_back("ClaimProduct"); }

private:
    Calls& calls_;
};

class FakeAbTests : public AbTestService {
public:
    // Chooses which half of the window shows: haveReward when true, dontHaveReward when false.
    bool HaveLevelReward() const override { return reward; }
    bool reward = true;
};

// Callers name T as the service's base type, because the fake must be bound under the type the
// game asks for; deduced from the argument, T would be the fake's own class. The old binding comes
// off first. The fixture keeps its own shared pointer, so a test can still read the fake
// afterwards.
template <class T>
void Replace(MVCContext& app, std::shared_ptr<T> fake) {
    app.crossContextBinder()->Unbind<T>();
    BindingExtension::BindCrossContextSingleton<T>(*app.injectionBinder(), std::move(fake));
}

// A won level 0 whose window reads the chest, currency and A/B stand-ins of the test.
class LevelCompletedTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // Set before StartLevel, so that the hook is in place when the app boots and the fakes can
        // replace the services.
        onBoot = [this](MVCContext& app) {
            Replace<TimedChestService>(app, chests);
            Replace<CurrencyService>(app, currency);
            Replace<AbTestService>(app, abTests);
        };
        ASSERT_TRUE(StartLevel(0));
        Step(2);
        // The listeners go on only after the level has started and run two frames, so calls holds
        // nothing from the start itself.
        auto& gameplay = *Get<GameplaySignals>();
        clustersToken = gameplay.CalculateEnemyClusters.AddListener([this] { calls.push_back("Clusters"); });
        sectionToken = Get<LevelSignals>()->OnSectionComplete.AddListener([this] { calls.push_back("SectionComplete"); });
        earlyToken = Get<LoadingScreenSignals>()->ShowEarly.AddListener([this] { calls.push_back("ShowEarly"); });
        // Later error checks then cover the test's own actions and not the boot.
        log->Clear();
    }
    void TearDown() override {
        if (Level()) {  // a won level's context is gone
            Get<GameplaySignals>()->CalculateEnemyClusters.RemoveListener(clustersToken);
            Get<LevelSignals>()->OnSectionComplete.RemoveListener(sectionToken);
            Get<LoadingScreenSignals>()->ShowEarly.RemoveListener(earlyToken);
        }
        // The flag is static and would carry over into the next test. Resetting it here also
        // covers a test that stopped early at an assertion.
        AdManager::debug_no_ads = false;
        LevelScreenTest::TearDown();
    }

    // Gives null when the window did not open, so callers assert the result before using it.
    LevelCompletedScreensView* OpenWindow() {
        ScreenSignalsExt::Open(screens(), GameScreens::LevelCompleted);
        Step(2);
        return ScreenView<LevelCompletedScreensView>(GameScreens::LevelCompleted);
    }
    static void Tap(const Ref<ButtonBase>& button) { UIDriver::Tap(*button->gameObject()); }
    static void Tap(const Ref<AdButton>& button) { UIDriver::Tap(*button->gameObject()); }
    int HandOvers() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "SectionComplete")); }
    // The calls up to the hand-over: the first section it completes then moves the base on,
    // counting the next section's clusters.
    Calls UpToTheHandOver() const {
        // The + 1 takes in the hand-over itself, and is left out when there is none, since it
        // would step past the end. For example, Clusters, SectionComplete, Clusters gives the
        // first two.
        const auto handOver = std::find(calls.begin(), calls.end(), "SectionComplete");
        return Calls(calls.begin(), handOver == calls.end() ? handOver : handOver + 1);
    }

    // Declared before the fakes because members are built in this order and destroyed in reverse,
    // and two of the fakes hold a reference to it.
    Calls calls;
    std::shared_ptr<FakeChests> chests = std::make_shared<FakeChests>(calls);
    std::shared_ptr<FakeCurrency> currency = std::make_shared<FakeCurrency>(calls);
    std::shared_ptr<FakeAbTests> abTests = std::make_shared<FakeAbTests>();
    ListenerToken clustersToken{}, sectionToken{}, earlyToken{};
};

TEST(LevelCompletedOpenInTest, WholeHoursWithAnSFromTwo) {
    // The division by 60 drops the rest: 90 minutes give 1 hour and 30 give 0, both without the s,
    // while 120 give 2 Hours.
    const struct {
        std::int32_t minutes;
        const char* text;
    } cases[] = {{180, "Open in 3 Hours"}, {90, "Open in 1 Hour"}, {30, "Open in 0 Hour"},
                 {120, "Open in 2 Hours"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelCompletedScreensView::OpenInText(c.minutes / 60), c.text) << c.minutes;
    }
}

TEST_F(LevelCompletedTest, KeepingTheChestQueuesItAndHandsOverOnce) {
    // The flag is static, so it is checked before opening, while the window is up and after the
    // layer is cleared.
    EXPECT_FALSE(LevelCompletedScreensView::temp_IsLevelCompletedScreenVisible);
    LevelCompletedScreensView* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(LevelCompletedScreensView::temp_IsLevelCompletedScreenVisible);
    EXPECT_TRUE(window->haveReward->activeSelf());
    EXPECT_FALSE(window->dontHaveReward->activeSelf());
    EXPECT_EQ(window->openInXText->text(), "Open in 3 Hours");
    EXPECT_FALSE(window->nextLevelBtn->gameObject()->activeSelf()) << "hidden at first";
    // The next button appears only when OpenInTimeout has passed; the extra 0.1 s steps clear of
    // the exact moment.
    RunFor(window->OpenInTimeout + 0.1f);
    ASSERT_TRUE(window->nextLevelBtn->gameObject()->activeSelf());
    ExpectGolden(GameScreens::LevelCompleted, "reward");

    Tap(window->nextLevelBtn);
    // The second tap must change nothing: the checks below expect one queued chest and one
    // hand-over.
    Tap(window->nextLevelBtn);
    Step(2);
    // The expected chest is read from the reward data of level 0, the level the fixture starts, so
    // the test holds no fixed type.
    const auto chest = Get<LevelDataService>()->GetLevelRewardData(0).ChestReward;
    EXPECT_EQ(chests->queued, std::vector<TimedChestType>{chest});
    EXPECT_EQ(UpToTheHandOver(), (Calls{"Clusters", "SectionComplete"}));
    EXPECT_EQ(HandOvers(), 1);

    ScreenSignalsExt::Clear(screens(), GameScreens::LevelCompleted);
    Step(2);
    EXPECT_FALSE(LevelCompletedScreensView::temp_IsLevelCompletedScreenVisible);
}

TEST_F(LevelCompletedTest, WithEverySlotFullTheWarningShowsAndLosingTheChestHandsOver) {
    // With no free slot the next button raises the warning instead of queueing; the hand-over
    // waits for the player's choice there.
    chests->canQueue = false;
    LevelCompletedScreensView* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    RunFor(window->OpenInTimeout + 0.1f);
    Tap(window->nextLevelBtn);
    Step(1);
    EXPECT_TRUE(window->warningPopup->activeSelf());
    EXPECT_EQ(HandOvers(), 0);
    Tap(window->w_loseChestBtn);
    Step(1);
    // The chest is given up and not queued late, yet the level still moves on.
    EXPECT_TRUE(chests->queued.empty());
    EXPECT_EQ(HandOvers(), 1);
}

TEST_F(LevelCompletedTest, AWatchedVideoClaimsTheChestWaitsForItsWindowThenHandsOver) {
    AdManager::debug_no_ads = true;  // the video pays at once
    LevelCompletedScreensView* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Tap(window->openNowBtn);
    Step(5);
    // Compares the whole list, so neither ShowEarly nor the hand-over may have run while the chest
    // task is pending.
    EXPECT_EQ(calls, (Calls{"ClaimProduct", "CheckChestQueue"})) << "the chest window is still open";
    Tap(window->openNowBtn);  // a second tap while it waits
    Step(2);
    // Completes the task the window waits on. The list then goes on with ShowEarly, Clusters and
    // SectionComplete, and holds ClaimProduct only once despite the second tap.
    chests->queueClosed.TrySetResult();
    Step(3);
    EXPECT_EQ(UpToTheHandOver(), (Calls{"ClaimProduct", "CheckChestQueue", "ShowEarly", "Clusters", "SectionComplete"}));
    Tap(window->openNowBtn);
    Step(3);
    EXPECT_EQ(HandOvers(), 1) << "nothing after the hand-over";
}

TEST_F(LevelCompletedTest, WithoutARewardTheNextLevelShowsThisRewardAgain) {
    abTests->reward = false;
    // Read before the window opens, so the check below is for a rise of one and doesn't depend on
    // the starting value.
    const std::int32_t offset = Get<IPlayerModel>()->levelRewardOffset();
    LevelCompletedScreensView* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->haveReward->activeSelf());
    EXPECT_TRUE(window->dontHaveReward->activeSelf());
    ExpectGolden(GameScreens::LevelCompleted, "no_reward");
    Tap(window->noRewardNextLevelBtn);
    Step(1);
    EXPECT_EQ(Get<IPlayerModel>()->levelRewardOffset(), offset + 1);
    EXPECT_TRUE(chests->queued.empty());
    EXPECT_EQ(HandOvers(), 1);
}

TEST_F(LevelCompletedTest, OfflineWithoutACouponOpenNowAsksForTheNetworkAndHandsNothingOver) {
    auto* probe = dynamic_cast<LocalNetworkProbe*>(&Sdk::network());
    ASSERT_NE(probe, nullptr);
    probe->SetOnline(false);
    // The loss is noticed only after a while, so the game runs for four seconds and the assertion
    // makes sure that the tap below really happens offline.
    RunFor(4.0f);
    ASSERT_TRUE(ZelOfflineDetection::ConnectionLost());
    LevelCompletedScreensView* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Emptied so that a popup found in the list was asked for by this tap.
    openedScreens.clear();
    Tap(window->openNowBtn);
    Step(2);
    // The probe comes from Sdk and not from the fixture, so its state is put back here.
    probe->SetOnline(true);
    EXPECT_NE(std::find(openedScreens.begin(), openedScreens.end(),
                        std::string(UniversalScreens::NoNetworkPopup)),
              openedScreens.end());
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(ScreenObject(GameScreens::LevelCompleted), nullptr) << "the window stays as it was";
}

// The whole road of a won level: the last section's flag falls, 2.5 s of real time later the
// window opens, its next button hands over once, the success chain advances the campaign and
// the next battle scene is switched to.
TEST_F(LevelCompletedTest, TheLastFlagLeadsThroughTheWindowToTheNextLevel) {
    RuntimeLevelDataVo& data = *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo();
    // Jumps to the last section, index sectionCount() - 1, so that one captured flag finishes the
    // level.
    data.currentSectionIndex = data.sectionCount() - 1;
    std::vector<std::shared_ptr<UnitVo>> flags;
    for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
        // Combat units outside team 0 take a million damage, to clear the way before the soldier
        // is moved to the flag.
        if (unit->team != 0 && unit->isCombatUnit) {
            unit->gameObjectRef->GetComponent<BaseUnitMono>()->TakeDamage(1'000'000);
        }
        if (unit->poolKey == PoolKey::Flag_Enemy_1) {
            flags.push_back(unit);
        }
    }
    // The soldier is placed by flags.front() below, which needs at least one entry.
    ASSERT_FALSE(flags.empty()) << "the section's flag";
    int contextsDone = 0;
    int toLobby = 0;
    // Held in local pointers because a won level's context goes away during the test, while the
    // listeners still have to be removed from these same objects at the end.
    const auto game = Get<GameSignals>();
    const auto ui = Get<UISignals>();
    const ListenerToken doneToken = game->OnContextDone.AddListener([&] { ++contextsDone; });
    const ListenerToken lobbyToken = ui->OnExitToLobby.AddListener([&] { ++toLobby; });
    // Once true it stays true, so a status that moves on from Blocked within the same frame is
    // still noticed by the loop.
    bool captured = false;
    const EventConnection blocked = Get<IGameModel>()->Status()->OnGameStatusChanged.Connect(
        [&](GameStatus status) { captured = captured || status == GameStatus::Blocked; });

    auto* soldier = Get<IRuntimeUnitModel>()->GetPlayer()->gameObjectRef->transform();
    // Puts the soldier on the flag's position; the capture then takes its course over the
    // following frames, at most 600.
    soldier->SetPosition(flags.front()->gameObjectRef->transform()->position());
    for (int frame = 0; frame < 600 && !captured; ++frame) {
        Step();
    }
    ASSERT_TRUE(captured) << "the flag falls";
    const float fallen = Time::realtimeSinceStartup();
    // The 3 s limit lies above the expected 2.5 s, so a window that is somewhat late still opens
    // and fails on the timing check, while one that never opens ends the loop.
    while (ScreenObject(GameScreens::LevelCompleted) == nullptr && Time::realtimeSinceStartup() - fallen < 3.0f) {
        Step();
    }
    ASSERT_NE(ScreenObject(GameScreens::LevelCompleted), nullptr);
    // The fall and the window are both noticed between frames, so a few steps of difference are
    // allowed.
    EXPECT_NEAR(Time::realtimeSinceStartup() - fallen, 2.5f, 3 * kStep);

    auto* window = ScreenView<LevelCompletedScreensView>(GameScreens::LevelCompleted);
    RunFor(window->OpenInTimeout + 0.1f);
    // Drops whatever the fight and the capture recorded, so the order check starts at the tap.
    calls.clear();
    Tap(window->nextLevelBtn);
    Step(5);
    EXPECT_EQ(UpToTheHandOver(), (Calls{"Clusters", "SectionComplete"}));
    EXPECT_EQ(HandOvers(), 1);
    EXPECT_EQ(contextsDone, 1);
    // Level 0 is finished, so the stored index is 1. The fallback of 0 makes a missing save fail
    // the check.
    EXPECT_EQ(store->Load<std::int32_t>(PlayerModel::kLoadLevelIndex, 0), 1);
    // A finished level opens the lobby: the loading screen switches to its scenes.
    EXPECT_EQ(toLobby, 1);
    // Gives the switch of scenes three seconds before the loaded ones are checked.
    RunFor(3.0f);
    EXPECT_TRUE(SceneManager::GetSceneByName("Lobby").isLoaded());
    EXPECT_FALSE(SceneManager::GetSceneByName("MainScene").isLoaded());
    game->OnContextDone.RemoveListener(doneToken);
    ui->OnExitToLobby.RemoveListener(lobbyToken);
    // The log was last cleared in SetUp, so this covers the whole way from the start of the test.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sv::test
