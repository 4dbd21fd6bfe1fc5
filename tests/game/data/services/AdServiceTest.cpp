/*
 * Checks when AdService lets an interstitial be shown, which values the remote settings and the
 * cohort report start from, and how AbTestService unlocks features by level. The ad tests run on
 * simulated time: Launch sets up a new launch with local SDKs, RunTo and the two Watch helpers
 * step the engine forward, and then the service is asked. The models are bound as singletons, so
 * the level and purchase state a test sets are the ones the service sees. The A/B tests need no
 * clock, just a player whose level index can be set freely.
 */
#include "game/data/services/AdService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/signals/ModelSignals.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "game/services/frontends/SatoriDefaultValues.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

// Frames of 1/16 s keep every moment exact, so "t + 60" is exactly the interval's end.
constexpr float kStep = 1.0f / 16.0f;

class AdServiceTest : public test::SdkFixture {
protected:
    // The defaults describe a player who may see an interstitial once enough time has passed, so a
    // case needs to change just the one field it is about.
    struct State {
        int level = 1;
        bool noAds = false;
        bool storeReady = true;
        bool interstitialFill = true;
        bool interstitialVisible = false;
        bool rewardedVisible = false;
    };

    // A fresh launch: the SDKs started, the models made as the application context makes them.
    void Launch(const State& state) {
        // Puts the clock back to zero, so the seconds given to RunTo count from this launch even
        // when one test launches many times.
        Engine::Reset();
        LocalAdsSdk::Options options;
        options.interstitialSeconds = 2.0;
        options.rewardedSeconds = 4.0;
        ads = std::make_shared<LocalAdsSdk>(options);
        // Set before Initialize, so a launch without fill does not begin with an interstitial
        // ready.
        ads->SetFill(AdFormat::Interstitial, state.interstitialFill);
        Sdk::SetAds(ads);
        ads->Initialize({});
        const auto purchases = std::make_shared<LocalPurchaseLayer>();
        Sdk::SetPurchases(purchases);
        // Leaving out this call is how a case gets a store that is not ready.
        if (state.storeReady) {
            purchases->Initialize({});
        }
        binder = std::make_unique<InjectionBinder>();
        binder->Bind<ISaveStore>().ToValue(std::make_shared<MemorySaveStore>());
        binder->Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        // Each interface must resolve to one shared object. Otherwise the level and the no-ads
        // flag set below would go to models the service does not use.
        binder->Bind<IIAPModel>().To<IAPModel>().ToSingleton();
        binder->Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        binder->Bind<AdService>().ToSingleton();
        binder->GetInstance<IPlayerModel>()->SetCurrentLevelIndex(state.level);
        binder->GetInstance<IIAPModel>()->SetNoAdsPurchased(state.noAds);
        // Fetched last, when the level and the no-ads state are already in place.
        service = binder->GetInstance<AdService>();
    }
    // Stops at the first frame that reaches the given time. For whole seconds this is an exact
    // hit: 90 seconds are 1440 frames of 1/16 s.
    static void RunTo(double seconds) {
        while (Time::unscaledTimeAsDouble() < seconds) {
            Engine::Step(kStep);
        }
    }
    // The unscaled moment the ad closed (an interstitial) or paid out (a rewarded one).
    static float WatchInterstitial() {
        bool closed = false;
        EXPECT_TRUE(AdManager::DisplayInterstitialForce("quick_break", [&] { closed = true; }));
        // Steps by kStep, so the moment returned stays on the exact grid that the "at t + 60"
        // cases depend on.
        while (!closed) {
            Engine::Step(kStep);
        }
        return Time::unscaledTime();
    }
    static float WatchRewarded() {
        // Stays at -1 unless the ad pays out, which the check at the end would catch.
        float paidAt = -1.0f;
        bool closed = false;
        AdManager::DisplayRewarded(
            "nuke", [&](bool paid) { paidAt = paid ? Time::unscaledTime() : -1.0f; },
            [&] { closed = true; });
        // Waits for the close although the payout time is what is returned. The interval counts
        // from the payout, but the ad must be off the screen before the rules are asked.
        while (!closed) {
            Engine::Step(kStep);
        }
        EXPECT_GT(paidAt, 0.0f);
        return paidAt;
    }

    std::shared_ptr<LocalAdsSdk> ads;
    std::unique_ptr<InjectionBinder> binder;
    std::shared_ptr<AdService> service;
};

TEST_F(AdServiceTest, ShouldShowInterAtEachMomentAndState) {
    enum class Before { Nothing, InterstitialClosed, RewardedPaid };
    struct Case {
        const char* name;
        State state;
        Before before;
        double at;          // seconds after launch, or after the ad's close or payout
        bool nudge = false;  // then a last frame of 0.1 s
        bool expected;
    };
    // Each state below is a copy of this one with a single change, so a refusal can be traced to
    // that change.
    const State ready;
    State level0 = ready;
    level0.level = 0;
    State noAds = ready;
    noAds.noAds = true;
    State storeNotReady = ready;
    storeNotReady.storeReady = false;
    State noFill = ready;
    noFill.interstitialFill = false;
    State interstitialOnScreen = ready;
    interstitialOnScreen.interstitialVisible = true;
    State rewardedOnScreen = ready;
    rewardedOnScreen.rewardedVisible = true;
    // The timed cases come in pairs around a limit: exactly 90 or 60 seconds is still too early,
    // and 0.1 s more is enough. The others wait 200 seconds, well past the launch interval, so
    // that time cannot be the reason for the refusal.
    const Case cases[] = {
        {"90.0 s after launch", ready, Before::Nothing, 90.0, false, false},
        {"90.1 s after launch", ready, Before::Nothing, 90.0, true, true},
        {"an interstitial closed at t, at t + 60", ready, Before::InterstitialClosed, 60.0, false,
         false},
        {"an interstitial closed at t, at t + 60.1", ready, Before::InterstitialClosed, 60.0, true,
         true},
        {"a payout at t, at t + 60", ready, Before::RewardedPaid, 60.0, false, false},
        {"a payout at t, at t + 60.1", ready, Before::RewardedPaid, 60.0, true, true},
        {"level index 0", level0, Before::Nothing, 200.0, false, false},
        {"no-ads owned", noAds, Before::Nothing, 200.0, false, false},
        {"the store not ready", storeNotReady, Before::Nothing, 200.0, false, false},
        {"no interstitial ready", noFill, Before::Nothing, 200.0, false, false},
        {"an interstitial on screen", interstitialOnScreen, Before::Nothing, 200.0, false, false},
        {"a rewarded ad on screen", rewardedOnScreen, Before::Nothing, 200.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(c.state);
        double from = 0.0;
        if (c.before == Before::InterstitialClosed) {
            // Past the 90 seconds after launch, so only the 60 seconds since the close can still
            // hold the ad back.
            RunTo(120.0);
            from = WatchInterstitial();
        } else if (c.before == Before::RewardedPaid) {
            RunTo(200.0);  // long after the launch interval
            from = WatchRewarded();
        }
        // Without an earlier ad, from is 0 and the time counts from launch.
        RunTo(from + c.at);
        if (c.nudge) {
            // Goes just over the limit with one longer frame, for example from 90.0 to 90.1.
            Engine::Step(0.1f);
        }
        // Both flags are set after the last step, so nothing that happens while time runs can
        // overwrite them before the question is asked. Writing them in every case also clears the
        // values of the case before.
        AdManager::SetInterstetialVisible(c.state.interstitialVisible);
        AdManager::SetIRewardedVisible(c.state.rewardedVisible);
        EXPECT_EQ(service->ShouldShowInter(), c.expected);
    }
}

TEST_F(AdServiceTest, TryShowInterstitialShowsOnlyWhenTheRulesAllow) {
    Launch(State{});
    int closes = 0;
    // 60 seconds is inside the launch interval, so this first request is refused.
    RunTo(60.0);
    service->TryShowInterstitial("back_to_lobby", [&] { ++closes; });
    EXPECT_FALSE(AdManager::IsInterstetialVisible());
    RunTo(91.0);
    service->TryShowInterstitial("back_to_lobby", [&] { ++closes; });
    EXPECT_TRUE(AdManager::IsInterstetialVisible());
    EXPECT_EQ(ads->showingPlacement(), "back_to_lobby");
    // The ad lasts 2 seconds from about 91, so it has closed well before 100.
    RunTo(100.0);
    // A count of 1 also shows that the refused request never ran its callback, which would have
    // made it 2.
    EXPECT_EQ(closes, 1);
}

// The cohort report, the remote values and the A/B switches all run on the built-in defaults.
TEST(AdServiceDefaults, TheRemoteValuesAndTheCohortReportAreTheDefaults) {
    using D = SatoriDefaultValues;
    // The values come from the same constants the report uses, so this list pins the names, their
    // order and which constant each one takes. Changing a default does not break it.
    const std::vector<std::pair<std::string, std::string>> defaults{
        {"ads_banner_min_level", std::to_string(D::ads_banner_min_level)},
        {"ads_int_min_level", std::to_string(D::ads_int_min_level)},
        {"ads_interopen_cooldown_inters", std::to_string(D::ads_InterOpen_cooldown_inters)},
        {"ads_int_cooldown_int", std::to_string(D::ads_int_cooldown_int)},
        {"ads_interopen_app_resume", std::to_string(D::ads_interopen_app_resume)},
        {"ads_interopen_cooldown", std::to_string(D::ads_interopen_cooldown)},
        {"ads_interopen_delay", std::to_string(D::ads_interopen_delay)},
        {"ads_rv_cooldown_inters", std::to_string(D::ads_rv_cooldown_inters)},
        {"feature_no_internet", std::to_string(D::feature_no_internet)},
        {"test_options_title", D::test_options_title},
    };
    auto cohort = TarnAnalyticsWrapper::CohortPairs();
    // The one extra pair is rateus_show, which comes last. It is checked by name and then removed,
    // so the rest can be compared as a whole.
    ASSERT_EQ(cohort.size(), defaults.size() + 1);
    EXPECT_EQ(cohort.back().first, "rateus_show");
    cohort.pop_back();
    EXPECT_EQ(cohort, defaults);

    // The defaults as the game's design gives them.
    EXPECT_EQ(D::rateus_show, (std::array<int, 5>{5, 3, 10, 15, 50}));
    // The live setting must start out equal to its default.
    EXPECT_EQ(RemoteConfigVars::rateus_show, D::rateus_show);
    EXPECT_EQ(std::string(D::quick_break_type), "show_quick_break_box_after");
    EXPECT_EQ(std::string(D::interstitial_trigger), "time");
    EXPECT_EQ(std::string(D::interstitial_lobby), "active");
    EXPECT_EQ(std::string(D::skippable_break), "active");
    EXPECT_EQ(D::max_quick_breaks_per_session, -1);
    EXPECT_EQ(D::home_button_unlock, -1);
    EXPECT_TRUE(D::ads_InterOpen_AppResume);
    // Two constants differ only in spelling and type: ads_InterOpen_AppResume is true, while this
    // one is 0. The cohort report takes this one, so they must not be swapped or merged.
    EXPECT_EQ(D::ads_interopen_app_resume, 0);
    // The live delay and cooldown come from the mixed-case constants, whereas the report above
    // reads the lower-case ones.
    EXPECT_EQ(RemoteConfigVars::inter_OpenDelay, D::ads_InterOpen_delay);
    EXPECT_EQ(RemoteConfigVars::inter_OpenCooldown, D::ads_InterOpen_cooldown);
    EXPECT_EQ(RemoteConfigVars::inter_OpenCooldownInters, D::ads_InterOpen_cooldown_inters);
}

// Any level index, the stored model's guard against negative ones aside.
class AnyIndexPlayer : public PlayerModel {
public:
    std::int32_t loadLevelIndex() const override { return index; }
    std::int32_t index = 0;
};

class AbTestServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        binder.Bind<ISaveStore>().ToValue(std::make_shared<MemorySaveStore>());
        binder.Bind<ModelSignals>().ToValue(std::make_shared<ModelSignals>());
        // Binds the very object the test holds, so a change to its index is visible to the service
        // without building a new one.
        binder.Bind<IPlayerModel>().ToValue(player);
        binder.Bind<AbTestService>().ToSingleton();
        abTests = binder.GetInstance<AbTestService>();
    }
    InjectionBinder binder;
    std::shared_ptr<AnyIndexPlayer> player = std::make_shared<AnyIndexPlayer>();
    std::shared_ptr<AbTestService> abTests;
};

TEST_F(AbTestServiceTest, TheSwitchesAndTheUnlocksByLevel) {
    EXPECT_EQ(abTests->QuickBreakType(), StringHash("show_quick_break_box_after"));
    // The number must equal the hash computed from the text, so a comparison by hash code agrees
    // with one by string.
    EXPECT_EQ(abTests->QuickBreakType().GetHashCode(),
              StringHash::ComputeHash("show_quick_break_box_after"));
    EXPECT_EQ(abTests->SkippableBreak(), StringHash("active"));
    EXPECT_EQ(abTests->InterstitialTrigger(), StringHash("time"));
    EXPECT_EQ(abTests->InterstitialLobby(), StringHash("active"));
    EXPECT_EQ(abTests->MaxQuickBreakCount(), -1);
    // A level of -1 does not hide the home button, as HaveHomeButton below is true.
    EXPECT_EQ(abTests->homeButtonUnlockLevel(), -1);
    EXPECT_EQ(abTests->lobbyUnlock(), 1);
    EXPECT_EQ(abTests->levelRewardUnlock(), 1);
    EXPECT_TRUE(abTests->CanShowInterInTutorial());
    EXPECT_TRUE(abTests->HaveHomeButton());

    // Both unlock levels are 1, but they are compared differently. The level reward opens at index
    // 0, because 0 + 1 reaches 1, while the lobby stays closed until the index itself is 1. An
    // index of -1 opens neither.
    const struct {
        std::int32_t loadLevelIndex;
        bool levelReward;
        bool lobby;
    } cases[] = {
        {-1, false, false},
        {0, true, false},
        {1, true, true},
        {2147483646, true, true},
        {2147483647, true, true},  // the + 1 does not wrap round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loadLevelIndex);
        // The same service is asked again after each change, so its answers must be worked out per
        // call and not kept from the first one.
        player->index = c.loadLevelIndex;
        EXPECT_EQ(abTests->HaveLevelReward(), c.levelReward);
        EXPECT_EQ(abTests->IsLobbyUnlocked(), c.lobby);
    }
}

}  // namespace
}  // namespace sv
