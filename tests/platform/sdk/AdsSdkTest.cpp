/*
 * Drives the local ads SDK frame by frame and checks when ads become ready, how they end, and
 * which callbacks are heard and in what order. Most tests start the SDK through a shared helper
 * that waits until both full-screen formats are loaded, then script an outcome, step simulated
 * time and compare what was heard. Results are expected in a later frame, not inside the call that
 * asked for them, so tests look both right after the call and after some frames. The last tests
 * read back the event record the SDK writes on request.
 */
#include "platform/sdk/LocalAdsSdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/engine/ScreenCover.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

// Adds screen clean-up to the common SDK fixture, plus a way to get an SDK that is ready to show
// ads.
class AdsSdkTest : public test::SdkFixture {
protected:
    void TearDown() override {
        // The banner test changes resolution and dpi, which are global and would leak into later
        // tests.
        Screen::Reset();
        SdkFixture::TearDown();
    }

    // Returns an SDK that has answered its start and has both an interstitial and a rewarded ad
    // loaded. Options are passed on, so a test can shorten ads or ask for the record.
    std::shared_ptr<LocalAdsSdk> Started(LocalAdsSdk::Options options = {}) {
        auto ads = std::make_shared<LocalAdsSdk>(options);
        bool ready = false;
        ads->Initialize([&](bool success) { ready = success; });
        // A positive count means the condition came true after at least one frame, so a start that
        // never gets ready fails here.
        EXPECT_GT(FramesUntil([&] {
                      return ready && ads->IsInterstitialReady() && ads->IsRewardedReady();
                  }),
                  0);
        return ads;
    }
};

TEST_F(AdsSdkTest, FullScreenAdsEndAsScriptedAfterTheirLength) {
    struct Case {
        const char* name;
        AdFormat format;
        // Empty lets the ad play to its end.
        std::optional<AdCompletion> scripted;
        AdCompletion expected;
        bool rewarded;
        // A played ad takes its full length, an early close comes at half of it (5.0 gives 2.5,
        // 15.0 gives 7.5), and a failure ends at once.
        double endsAfter;  // unscaled seconds
    };
    const Case cases[] = {
        {"interstitial played", AdFormat::Interstitial, std::nullopt, AdCompletion::Shown, false,
         5.0},
        {"interstitial closed early", AdFormat::Interstitial, AdCompletion::Closed,
         AdCompletion::Closed, false, 2.5},
        {"interstitial failed", AdFormat::Interstitial, AdCompletion::Failed, AdCompletion::Failed,
         false, 0.0},
        {"rewarded earned", AdFormat::Rewarded, std::nullopt, AdCompletion::Shown, true, 15.0},
        {"rewarded closed early", AdFormat::Rewarded, AdCompletion::Closed, AdCompletion::Closed,
         false, 7.5},
        {"rewarded failed", AdFormat::Rewarded, AdCompletion::Failed, AdCompletion::Failed, false,
         0.0},
    };
    auto ads = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case used up its ad, so the next one has to load before a show can be
        // accepted.
        FramesUntil([&] { return ads->IsInterstitialReady() && ads->IsRewardedReady(); });
        if (c.scripted) {
            ads->ScriptNextShow(*c.scripted);
        }
        std::vector<std::string> heard;
        // Both callbacks write into one list, which checks their order too: for an earned reward
        // the list must read rewarded, then shown.
        auto closed = [&](AdCompletion completion) {
            heard.push_back(completion == AdCompletion::Shown    ? "shown"
                            : completion == AdCompletion::Closed ? "closed"
                                                                 : "failed");
        };
        const double start = Time::unscaledTimeAsDouble();
        const bool accepted = c.format == AdFormat::Rewarded
                                  ? ads->ShowRewarded(
                                        "nuke", [&] { heard.push_back("rewarded"); }, closed)
                                  : ads->ShowInterstitial("quick_break", closed);
        ASSERT_TRUE(accepted);
        // Holds even for an ad about to fail: it counts as showing until its answer arrives,
        // though it never covers the screen.
        EXPECT_TRUE(ads->IsFullScreenAdShowing());
        EXPECT_EQ(ScreenCover::covered(), c.expected != AdCompletion::Failed)
            << "a playing ad lies over the game's widgets";
        // Accepting a show takes the loaded ad of that format, whatever its outcome.
        EXPECT_FALSE(c.format == AdFormat::Rewarded ? ads->IsRewardedReady()
                                                    : ads->IsInterstitialReady());
        // The reward is not the end of the ad, so waiting goes on until the close is the last
        // thing heard.
        FramesUntil([&] { return !heard.empty() && heard.back() != "rewarded"; });
        const double took = Time::unscaledTimeAsDouble() - start;
        // Time moves in whole frames, so the end may fall up to two frames off.
        EXPECT_NEAR(took, c.endsAfter, 2 * kFrame);
        std::vector<std::string> expected;
        if (c.rewarded) {
            expected.push_back("rewarded");
        }
        expected.push_back(c.expected == AdCompletion::Shown    ? "shown"
                           : c.expected == AdCompletion::Closed ? "closed"
                                                                : "failed");
        // Runs on for longer than the longest ad, so a second close or a late reward would show up
        // in the list.
        Run(20.0);
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(ads->IsFullScreenAdShowing());
        EXPECT_FALSE(ScreenCover::covered());
    }
}

TEST_F(AdsSdkTest, AShowIsRefusedWithoutAReadyAdOrWhileAnotherPlays) {
    auto ads = std::make_shared<LocalAdsSdk>();
    int closes = 0;
    // Counts closes over all three shows. A refused show reports through its return value alone
    // and must not call back, so the total stays at 1.
    auto count = [&](AdCompletion) { ++closes; };
    EXPECT_FALSE(ads->ShowInterstitial("user_idle", count));  // not started
    ads = Started();
    ASSERT_TRUE(ads->ShowInterstitial("user_idle", count));
    EXPECT_FALSE(ads->ShowRewarded("magnet", {}, count));
    // The refused show must not replace the placement of the ad that is playing.
    EXPECT_EQ(ads->showingPlacement(), "user_idle");
    Run(30.0);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdsSdkTest, WithoutFillNothingBecomesReadyUntilFillReturns) {
    auto ads = std::make_shared<LocalAdsSdk>();
    // Set before the start, so that the very first load already comes back without an ad.
    ads->SetFill(AdFormat::Rewarded, false);
    ads->SetFill(AdFormat::Banner, false);
    bool started = false;
    ads->Initialize([&](bool success) { started = success; });
    Run(20.0);
    ASSERT_TRUE(started);
    EXPECT_TRUE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->IsRewardedReady());
    EXPECT_FALSE(ads->ShowBanner());
    // Nobody asks for a load after this; the SDK has to try again by itself.
    ads->SetFill(AdFormat::Rewarded, true);
    // The next retry finds an ad.
    EXPECT_GT(FramesUntil([&] { return ads->IsRewardedReady(); }, 5.0 + 1.0 + 0.1), 0);
}

TEST_F(AdsSdkTest, TwoStartsInFlightHearTheSameAnswer) {
    LocalAdsSdk ads;
    std::vector<bool> answers;
    ads.Initialize([&](bool success) { answers.push_back(success); });
    // The second start comes before the first is answered. It must neither be refused nor left
    // waiting.
    ads.Initialize([&](bool success) { answers.push_back(success); });
    Run(1.0);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    ads.Initialize([&](bool success) { answers.push_back(success); });
    // With the SDK already up, a further start is answered within one frame.
    EXPECT_EQ(FramesUntil([&] { return answers.size() == 3; }), 1);
}

TEST_F(AdsSdkTest, AScriptedStartFailureLeavesTheSdkDown) {
    auto ads = std::make_shared<LocalAdsSdk>();
    ads->ScriptInitFailure(true);
    std::optional<bool> answer;
    ads->Initialize([&](bool success) { answer = success; });
    // Tests that there is no answer yet, not that the answer is false.
    EXPECT_FALSE(answer);
    Run(5.0);
    // An empty optional does not equal false, so this passes only if the callback ran and reported
    // failure.
    EXPECT_EQ(answer, false);
    // ShowBanner is tried as well, since it must refuse by itself when the start has failed.
    EXPECT_FALSE(ads->IsInitialized() || ads->IsInterstitialReady() || ads->ShowBanner());
}

TEST_F(AdsSdkTest, AdsPlayInUnscaledTimeWhileTheGameIsPaused) {
    auto ads = Started();
    // Scaled time now stands still. An ad measured by it would never end, and the game would stay
    // covered.
    Time::SetTimeScale(0.0f);
    bool closed = false;
    ASSERT_TRUE(ads->ShowInterstitial("ApplicationPause", [&](AdCompletion) { closed = true; }));
    // The full length of an interstitial plus two frames of slack.
    Run(5.0 + 2 * kFrame);
    EXPECT_TRUE(closed);
}

TEST_F(AdsSdkTest, TheBannerMeasuresTheScreen) {
    struct Case {
        int width;
        float dpi;
        // Pixels per unit, which is dpi divided by 160: 420 gives 2.625 and 320 gives 2.
        float density;
        float height;  // units
    };
    // The heights fit fifteen per cent of the width in units, rounded and held between 50 and 90.
    // For example 1080 / 2.625 is about 411, giving 62; 320 would give 48 and is raised to 50;
    // 2048 would give 307 and is cut to 90.
    const Case cases[] = {
        {1080, 420.0f, 2.625f, 62.0f},  // 411 units wide
        {720, 320.0f, 2.0f, 54.0f},
        {320, 160.0f, 1.0f, 50.0f},   // narrow: the smallest banner
        {2048, 160.0f, 1.0f, 90.0f},  // tablets: the tallest
    };
    auto ads = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Changed after the SDK has started, so the banner must be measured from the current
        // screen and not from values kept since the start.
        Screen::SetResolution(c.width, 1920);
        Screen::SetDpi(c.dpi);
        ASSERT_TRUE(ads->ShowBanner());
        EXPECT_TRUE(ads->IsBannerShown());
        EXPECT_FLOAT_EQ(ads->ScreenDensity(), c.density);
        EXPECT_FLOAT_EQ(ads->AdaptiveBannerHeight(), c.height);
        // Hidden again so that the next case shows its banner afresh.
        ads->HideBanner();
        EXPECT_FALSE(ads->IsBannerShown());
    }
}

TEST_F(AdsSdkTest, TheConsentFlowAnswersOnceLater) {
    struct Case {
        std::optional<ConsentError> error;
        bool consentAfter;
    };
    // Without an error the flow ends with consent given; with one, the user stays without consent.
    const Case cases[] = {{std::nullopt, true}, {ConsentError{7, "form unavailable"}, false}};
    for (const Case& c : cases) {
        LocalAdsSdk::Options options;
        // Starts without consent, or the check at the end would prove nothing.
        options.hasConsent = false;
        LocalAdsSdk ads(options);
        ads.ScriptConsentAnswer(c.error);
        int answers = 0;
        std::optional<ConsentError> heard;
        ads.ShowConsentFlowForExistingUser([&](std::optional<ConsentError> error) {
            ++answers;
            heard = error;
        });
        // The answer must not arrive inside the call that opens the flow.
        EXPECT_EQ(answers, 0);
        Run(5.0);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(heard.has_value(), c.error.has_value());
        EXPECT_EQ(ads.HasUserConsent(), c.consentAfter);
    }
}

TEST_F(AdsSdkTest, RevenueFromAWorkerThreadIsHeardOnTheMainLoop) {
    auto ads = Started();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<AdFormat, double>> heard;
    // Atomic because a listener called wrongly on the worker thread would write it there while the
    // main thread may read it.
    std::atomic<bool> offMainThread{false};
    ads->AddRevenueListener([&](AdFormat format, double revenue) {
        if (std::this_thread::get_id() != mainThread) {
            offMainThread = true;
        }
        heard.emplace_back(format, revenue);
    });
    std::thread mediation([&] { ads->ReportRevenue(AdFormat::Banner, 0.25); });
    // Once joined, the report has certainly been made, so an empty list means it is waiting for
    // the main loop rather than merely late.
    mediation.join();
    EXPECT_TRUE(heard.empty());
    // One frame is enough to hand over what was queued.
    Engine::Step(kFrame);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, AdFormat::Banner);
    EXPECT_DOUBLE_EQ(heard[0].second, 0.25);

    // A shown ad pays its revenue too.
    ASSERT_TRUE(ads->ShowRewarded("boss", {}, {}));
    Engine::Step(kFrame);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, AdFormat::Rewarded);
    EXPECT_FALSE(offMainThread);
}

TEST_F(AdsSdkTest, TheRemoteConfigurationAndTheDebuggerAreKept) {
    LocalAdsSdk ads;
    EXPECT_FALSE(ads.remoteConfiguration().bidOptimisation);
    ads.SetRemoteConfiguration({.bidOptimisation = true});
    EXPECT_TRUE(ads.remoteConfiguration().bidOptimisation);
    ads.ShowMediationDebugger();
    EXPECT_TRUE(ads.IsMediationDebuggerShown());
    ads.CloseMediationDebugger();
    EXPECT_FALSE(ads.IsMediationDebuggerShown());
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

// Reads the record as one JSON object per line. Without a file the result is empty, and a
// malformed line throws and so fails the test.
std::vector<nlohmann::json> RecordLines() {
    std::vector<nlohmann::json> lines;
    std::ifstream file(LocalAdsSdk::RecordPath());
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// Each line without its game time, which the frame already pins down.
std::vector<std::string> Events(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> events;
    // Takes a copy of each line, because the time is erased from it.
    for (nlohmann::json line : lines) {
        EXPECT_TRUE(line.contains("time"));
        line.erase("time");
        // The library keeps object keys sorted, so the text has a fixed order: completion, event,
        // frame, placement. The expected strings are written in that order.
        events.push_back(line.dump());
    }
    return events;
}

TEST_F(AdsSdkTest, AskedToItRecordsEachAdAndEachBannerChangeWithItsFrame) {
    LocalAdsSdk::Options options;
    options.recordEvents = true;
    // Short ads keep the run brief; the test depends on frames, not on the default lengths.
    options.interstitialSeconds = 1.0;
    options.rewardedSeconds = 2.0;
    auto ads = Started(options);
    const std::int64_t start = Time::frameCount();
    const double startTime = Time::timeAsDouble();
    ads->HideBanner();  // not shown: nothing to record
    ASSERT_TRUE(ads->ShowBanner());
    // The banner is already up, so this repeat adds no line; the second hide below is the same.
    ads->ShowBanner();
    // Moves to the next frame, which is why the hide and the rewarded show are expected at start +
    // 1.
    Engine::Step(kFrame);
    ads->HideBanner();
    ads->HideBanner();
    ASSERT_TRUE(ads->ShowRewarded("drop_box", [] {}, {}));
    FramesUntil([&] { return !ads->IsFullScreenAdShowing(); });
    // Reward and close fall in the same frame, the one in which the wait above stopped, so both
    // lines expect this number.
    const std::int64_t paid = Time::frameCount();
    FramesUntil([&] { return ads->IsInterstitialReady(); });
    ads->ScriptNextShow(AdCompletion::Closed);
    ASSERT_TRUE(ads->ShowInterstitial("quick_break", {}));
    const std::int64_t shown = Time::frameCount();
    FramesUntil([&] { return !ads->IsFullScreenAdShowing(); });
    const auto at = [](std::int64_t frame) { return std::to_string(frame); };
    // No frame passes after the interstitial closes, so the current frame count is still the frame
    // of its close.
    EXPECT_EQ(Events(RecordLines()),
              (std::vector<std::string>{
                  R"({"event":"banner_shown","frame":)" + at(start) + "}",
                  R"({"event":"banner_hidden","frame":)" + at(start + 1) + "}",
                  R"({"event":"rewarded_shown","frame":)" + at(start + 1) + R"(,"placement":"drop_box"})",
                  R"({"event":"rewarded_paid","frame":)" + at(paid) + R"(,"placement":"drop_box"})",
                  R"({"completion":"shown","event":"rewarded_closed","frame":)" + at(paid) +
                      R"(,"placement":"drop_box"})",
                  R"({"event":"interstitial_shown","frame":)" + at(shown) +
                      R"(,"placement":"quick_break"})",
                  R"({"completion":"closed","event":"interstitial_closed","frame":)" +
                      at(Time::frameCount()) + R"(,"placement":"quick_break"})",
              }));
    // The time was stripped from the compared lines, so it is checked here on the first one, the
    // banner shown at the start.
    EXPECT_NEAR(RecordLines().front()["time"].get<double>(), startTime, 0.001);
}

TEST_F(AdsSdkTest, UnaskedItWritesNoRecord) {
    auto ads = Started();
    // A banner and an interstitial would each leave lines if recording were on by default.
    ads->ShowBanner();
    ads->ShowInterstitial("user_idle", {});
    Run(10.0);
    EXPECT_FALSE(std::filesystem::exists(LocalAdsSdk::RecordPath()));
}

}  // namespace
}  // namespace sv
