/*
 * Runs the kit's interstitial, rewarded and banner units against a local, scripted mediation SDK
 * and compares what they report with exact expected sequences. A test starts the kit in a fresh
 * process, lets the SDK report that it has started, then shows ads and steps frames until the
 * simulated show is over. Event handlers and completion callbacks append to one shared log, so the
 * order between them is checked too. Analytics events, stored counters and the time scale are read
 * separately. Units exist on the mediation SDK only after its start report has been processed, so
 * they must be fetched after that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/ads/Ad_MediationBanner.h"
#include "kit/ads/Ad_MediationInterstitial.h"
#include "kit/ads/Ad_MediationRewarded.h"
#include "kit/ads/MnAdvert.h"
#include "kit/ads/MnMediationSdk.h"
#include "kit/analytics/MnEvents.h"
#include "kit/core/DevicePrefs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/sdk/LocalMediationSdk.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

using ShowEnd = LocalMediationSdk::ShowEnd;

// The kit's ad layer started on the mediation SDK, as it would run once the SDK reports that
// it has started, with every ad event and completion callback written down in order.
class AdUnitMediationTest : public testing::KitFixture {
protected:
    // The unit identifiers go in before the base SetUp, because that ends in FreshProcess, which
    // passes the settings to VantrellSettings::Override. Set afterwards, they would have no effect
    // until the next FreshProcess.
    void SetUp() override {
        settings.platform_Android.MediationKey_Interstitial = "unit-i";
        settings.platform_Android.MediationKey_Rewarded = "unit-r";
        settings.platform_Android.MediationKey_Banner = "unit-b";
        KitFixture::SetUp();
    }

    // A fresh process whose SDK is scripted by `script` before anything loads; the units are
    // in place and loaded when it returns.
    void StartMediation(const std::function<void(LocalMediationSdk&)>& script = {}) {
        // Repeats the process start that SetUp already did, so a test may change settings or call
        // this several times. Preferences and the recording plugin outlive it; only the log and
        // the SDK object are renewed here.
        FreshProcess();
        StartKit();
        log.clear();
        sdk = std::make_shared<LocalMediationSdk>();
        // The script runs before Initialize so that a format switched to no fill is already empty
        // when its first load is requested. Run later, a unit could already hold an ad and the
        // no-fill cases would play it.
        if (script) {
            script(*sdk);
        }
        // Init is not awaited, so one frame is stepped before the selected network is read.
        MnAdvert::Init("", 0).Forget();
        Frame();
        adapter = dynamic_cast<MnMediationSdk*>(MnAdvert::selectedNetwork());
        ASSERT_NE(adapter, nullptr);
        sdk->Initialize([adapter = adapter, sdk = sdk] { adapter->OnSdkInitialized(sdk); });
        Record();
        // The slowest start takes 0.5 + 2 + 1 = 3.5 s, so 4 s (240 frames) covers whatever
        // first-load delay is drawn.
        Seconds(4.0f);  // start 0.5 s, first load after 1 to 2 s, load 1 s
    }

    // Adds one handler per event for the current process. The tests compare the whole log, so a
    // second call in the same process would double the entries and fail them.
    void Record() {
        MnEvents::OnStart_Interstitial().Add([this] { log.push_back("start inter"); });
        MnEvents::OnClick_Interstitial().Add([this] { log.push_back("click inter"); });
        MnEvents::OnClose_Interstitial().Add(
            [this](bool r) { log.push_back(std::string("close inter ") + Text(r)); });
        MnEvents::OnStart_Rewarded().Add([this] { log.push_back("start rewarded"); });
        MnEvents::OnClose_Rewarded().Add(
            [this](bool r) { log.push_back(std::string("close rewarded ") + Text(r)); });
        MnEvents::OnResult_Rewarded().Add(
            [this](bool r) { log.push_back(std::string("result rewarded ") + Text(r)); });
        MnEvents::OnVisible_Banner().Add(
            [this](bool v) { log.push_back(std::string("banner visible ") + Text(v)); });
        MnEvents::OnClick_Banner().Add([this] { log.push_back("click banner"); });
    }
    // Writes to the same log as the event handlers, which lets a case prove that onClose comes
    // before the close event.
    std::function<void(bool)> Callback(const std::string& name) {
        return [this, name](bool r) { log.push_back(name + " " + Text(r)); };
    }
    static const char* Text(bool value) { return value ? "true" : "false"; }

    // Steps whole frames of 1/60 s and cuts off the remainder: 0.1 s gives 6 frames, 0.01 s gives
    // none. Frames go on while an ad holds the time scale at 0, so a show can still reach its end.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Frame();
        }
    }

    std::shared_ptr<LocalMediationSdk> sdk;
    // Not owned. The network belongs to the kit, so the pointer is fetched again at each start.
    MnMediationSdk* adapter = nullptr;
    std::vector<std::string> log;
};

TEST_F(AdUnitMediationTest, FullScreenUnitsRaiseTheKitsEventsAndCallBackOnceAsEachShowEnds) {
    // The table is built before any start, so these lambdas look the unit up when called and get
    // the one of the current process.
    const auto interstitial = [this] {
        MnAdvert::interstitial().Show("level_end", Callback("onClose"));
    };
    const auto rewarded = [this] {
        MnAdvert::rewarded().Show("shop", Callback("onClose"), Callback("onReward"));
    };
    // The flag given to onClose tells whether the ad was shown, not whether a reward was earned: a
    // skipped rewarded ad closes with true and its reward callback stays silent. Without fill the
    // reward callback does run, with false; after a failed display it is not called.
    const struct {
        const char* name;
        std::function<void(LocalMediationSdk&)> script;
        std::function<void()> show;
        std::vector<std::string> log;
        std::vector<std::string> analytics;  // event types, in order
        int watched;                         // "vt_watch_inter" or "vt_start_rewarded"
        int closed;                          // "vt_close_inter" or "vt_close_rewarded"
        int paid;                            // "vt_watch_rewarded"
    } cases[] = {
        {"interstitial watched", {}, interstitial,
         {"start inter", "onClose true", "close inter true"},
         {"ad_starting", "ad_started", "ad_revenue", "ad_displayed"}, 1, 1, 0},
        {"interstitial that fails to display",
         [](LocalMediationSdk& s) { s.ScriptNextShow(ShowEnd::Failed); }, interstitial,
         {"onClose false", "close inter false"}, {"ad_starting", "interstitialFailedToShow"}, 0,
         0, 0},
        {"interstitial without fill", [](LocalMediationSdk& s) { s.SetFill(AdFormat::Interstitial, false); },
         interstitial, {"onClose false", "close inter false"}, {}, 0, 0, 0},
        {"rewarded watched", {}, rewarded,
         {"start rewarded", "onReward true", "result rewarded true", "onClose true",
          "close rewarded true"},
         {"ad_starting", "ad_started", "ad_revenue", "ad_displayed"}, 1, 1, 1},
        {"rewarded skipped half-way",
         [](LocalMediationSdk& s) { s.ScriptNextShow(ShowEnd::Skipped); }, rewarded,
         {"start rewarded", "onClose true", "close rewarded true"},
         {"ad_starting", "ad_started", "ad_revenue"}, 1, 1, 0},
        {"rewarded that fails to display",
         [](LocalMediationSdk& s) { s.ScriptNextShow(ShowEnd::Failed); }, rewarded,
         {"onClose false", "close rewarded false"}, {"ad_starting", "rewardedFailedToShow"}, 0, 0,
         0},
        {"rewarded without fill", [](LocalMediationSdk& s) { s.SetFill(AdFormat::Rewarded, false); },
         rewarded, {"onReward false", "result rewarded false", "onClose false", "close rewarded false"},
         {}, 0, 0, 0},
    };
    // Holds the failure types as well, so one that turns up in a case that should play breaks the
    // comparison. Other kit events are ignored.
    const std::vector<std::string> adTypes{"ad_starting", "ad_started", "ad_revenue", "ad_displayed",
                                           "interstitialFailedToShow", "rewardedFailedToShow"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartMediation(c.script);
        // Drops the events of the start-up and of the previous case, since the plugin is shared by
        // all of them.
        plugin->Clear();
        c.show();
        Seconds(1.0f);
        // Taken from the first expected entry: "start inter" means an ad plays and the game is
        // paused, "onClose false" means nothing plays. Each case therefore needs a non-empty log.
        const bool plays = c.log.front().rfind("start", 0) == 0;
        EXPECT_EQ(Time::timeScale(), plays ? 0.0f : 1.0f) << "paused while its ad is on screen";
        Seconds(20.0f);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        std::vector<std::string> analytics;
        // Walks all events once instead of calling OfType for each type, which would lose the
        // order between types.
        for (const std::string& event : plugin->Events()) {
            for (const std::string& type : adTypes) {
                if (event.find("\"type\":\"" + type + "\"}") != std::string::npos) {
                    analytics.push_back(type);
                }
            }
        }
        EXPECT_EQ(analytics, c.analytics);
        // The case name selects the counters, so names of rewarded cases must begin with
        // "rewarded".
        const bool isRewarded = std::string(c.name).rfind("rewarded", 0) == 0;
        EXPECT_EQ(DevicePrefs::GetInt(isRewarded ? "vt_start_rewarded" : "vt_watch_inter"), c.watched);
        EXPECT_EQ(DevicePrefs::GetInt(isRewarded ? "vt_close_rewarded" : "vt_close_inter"), c.closed);
        EXPECT_EQ(DevicePrefs::GetInt("vt_watch_rewarded"), c.paid);
        // Preferences survive FreshProcess. Without this, the 1 that "interstitial watched" leaves
        // in vt_watch_inter would fail the next case, which expects 0.
        prefs->DeleteAll();
    }
}

TEST_F(AdUnitMediationTest, AFailedShowNamesItsErrorAndTheUnitLoadsAgainAfterItCloses) {
    StartMediation([](LocalMediationSdk& s) { s.ScriptNextShow(ShowEnd::Failed); });
    // The start has already loaded the unit, so later counts are compared with this one and not
    // with fixed numbers.
    const int loads = sdk->LoadRequests("unit-i");
    plugin->Clear();
    MnAdvert::interstitial().Show("level_end", Callback("onClose"));
    Seconds(1.0f);
    const auto failed = plugin->OfType("interstitialFailedToShow");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("\"reason\":\"errorCode: -24 adUnitId: unit-i\""), std::string::npos)
        << failed[0];
    EXPECT_EQ(sdk->LoadRequests("unit-i"), loads) << "still loaded: no new load yet";
    Seconds(2.0f);
    EXPECT_TRUE(MnAdvert::interstitial().IsAvailable()) << "the ad it failed to show stays ready";

    // A watched ad: the unit asks for the next one 2 s after it closed.
    MnAdvert::interstitial().Show("level_end", Callback("onClose"));
    // The checks fall 6.5 s, 8.5 s and 10 s after Show: first no ad is ready, then one more load
    // has been requested, and finally that load has filled the unit.
    Seconds(5.0f + 1.0f + 0.5f);
    EXPECT_FALSE(MnAdvert::interstitial().IsAvailable());
    Seconds(2.0f);
    EXPECT_EQ(sdk->LoadRequests("unit-i"), loads + 1);
    Seconds(1.5f);
    EXPECT_TRUE(MnAdvert::interstitial().IsAvailable());
}

TEST_F(AdUnitMediationTest, ClicksAndNotificationsAboutOtherUnitsAndRevenue) {
    StartMediation();
    plugin->Clear();
    // Same format but another unit's identifier: it must reach neither the log nor the counter, so
    // three clicks leave two entries.
    sdk->Click(AdFormat::Interstitial, "someone-else");
    sdk->Click(AdFormat::Interstitial, "unit-i");
    sdk->Click(AdFormat::Banner, "unit-b");
    Seconds(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"click inter", "click banner"}));
    EXPECT_EQ(DevicePrefs::GetInt("vt_click_inter"), 1);

    MnAdvert::rewarded().Show("shop", Callback("onClose"), Callback("onReward"));
    Seconds(1.0f);
    const auto revenue = plugin->OfType("ad_revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_NE(revenue[0].find("\"ad_type\":\"REWARDED\""), std::string::npos) << revenue[0];
    EXPECT_NE(revenue[0].find("\"ad_unit\":\"unit-r\""), std::string::npos) << revenue[0];
    EXPECT_NE(revenue[0].find("\"ad_revenue\":0.02"), std::string::npos) << revenue[0];
}

TEST_F(AdUnitMediationTest, AUnitWithoutIdentifierNeverLoadsOrShows) {
    // Takes effect because StartMediation runs FreshProcess, which installs the settings again.
    settings.platform_Android.MediationKey_Interstitial = "";
    StartMediation();
    EXPECT_EQ(sdk->LoadRequests(""), 0);
    EXPECT_FALSE(MnAdvert::interstitial().IsAvailable());
    MnAdvert::interstitial().Show("level_end", Callback("onClose"));
    // No frame is stepped after Show, so both entries must have been written before Show returned.
    EXPECT_EQ(log, (std::vector<std::string>{"onClose false", "close inter false"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(AdUnitMediationTest, TheBannerFollowsItsLatestRequestAndTheConsentNotice) {
    StartMediation();
    // Taken after the start, because the start report replaces the unit objects and an earlier
    // reference would not be the mediation banner.
    Ad_Banner& banner = MnAdvert::banner();
    EXPECT_FALSE(sdk->banner("unit-b").created) << "made on first use";

    banner.Show(AdViewPosition::TopCenter);
    // A copy of the state at this moment, so it is fetched again after later requests.
    auto state = sdk->banner("unit-b");
    EXPECT_TRUE(state.created);
    EXPECT_EQ(state.loads, 1);
    EXPECT_EQ(state.background, Color::clear());
    EXPECT_TRUE(state.visible);
    EXPECT_TRUE(state.autoRefresh);
    EXPECT_EQ(state.position, MediationBannerPosition::TopCenter);

    // A later request drops the delayed one.
    banner.Hide(1.0f);
    // The 2 s wait outlasts both delays. Had the hide survived, it would have run at 1 s, after
    // the show at 0.5 s, and left the banner hidden.
    banner.Show(AdViewPosition::BottomLeft, 0.5f);
    Seconds(2.0f);
    state = sdk->banner("unit-b");
    EXPECT_TRUE(state.visible) << "the hide was dropped";
    EXPECT_EQ(state.position, MediationBannerPosition::BottomLeft);
    banner.Show(AdViewPosition::TopRight, 1.0f);
    banner.Hide();
    Seconds(2.0f);
    state = sdk->banner("unit-b");
    EXPECT_FALSE(state.visible) << "the show was dropped";
    EXPECT_FALSE(state.autoRefresh);

    // The consent notice puts it back as last asked, at once.
    sdk->SetConsentNoticeVisible(true);
    Seconds(0.1f);
    EXPECT_FALSE(sdk->banner("unit-b").visible);
    // Asked for while the notice is up. Position value 12 ends up as BottomCenter, and no frame is
    // needed for it to apply.
    banner.SetVisibility(true, static_cast<AdViewPosition>(12));
    EXPECT_EQ(sdk->banner("unit-b").position, MediationBannerPosition::BottomCenter);
    // Hides the banner directly in the SDK, so being visible afterwards can only come from the
    // unit restoring its last request when the notice goes.
    sdk->HideBanner("unit-b");
    sdk->SetConsentNoticeVisible(false);
    Seconds(0.1f);
    EXPECT_TRUE(sdk->banner("unit-b").visible);

    // Expanded: visible on the bus and loaded again 2 s later; collapsed: hidden.
    sdk->ExpandBanner("unit-b");
    Seconds(0.1f);
    EXPECT_EQ(sdk->banner("unit-b").loads, 1);
    Seconds(2.0f);
    EXPECT_EQ(sdk->banner("unit-b").loads, 2);
    sdk->CollapseBanner("unit-b");
    Seconds(0.1f);
    // The log covers the whole test, so this also proves that the Show, Hide and consent steps
    // above raised no visibility event; only expanding and collapsing did.
    EXPECT_EQ(log, (std::vector<std::string>{"banner visible true", "banner visible false"}));
}

// Goes through the start by hand instead of using StartMediation, to look at the adapter before
// the report, between report and frame, and after a second report.
TEST_F(AdUnitMediationTest, TheStartUpContinuationReplacesTheUnitsOnceAndWarnsAStepThatComesTwice) {
    FreshProcess();
    StartKit();
    sdk = std::make_shared<LocalMediationSdk>();
    MnAdvert::Init("", 0).Forget();
    Frame();
    adapter = dynamic_cast<MnMediationSdk*>(MnAdvert::selectedNetwork());
    ASSERT_NE(adapter, nullptr);
    Seconds(1.0f);
    EXPECT_FALSE(adapter->hasInit) << "this build never starts the SDK by itself";
    EXPECT_EQ(adapter->initStep, -1);
    EXPECT_EQ(dynamic_cast<Ad_MediationInterstitial*>(&MnAdvert::interstitial()), nullptr);

    // Must exist before the second report, whose warning is looked for at the end.
    LogCapture capture;
    adapter->OnSdkInitialized(sdk);
    EXPECT_EQ(dynamic_cast<Ad_MediationInterstitial*>(&MnAdvert::interstitial()), nullptr)
        << "on the main-thread queue, not at once";
    Frame();
    // Kept to compare addresses later: a second replacement would put a different object behind
    // interstitial().
    Ad_Interstitial* const interstitial = &MnAdvert::interstitial();
    EXPECT_NE(dynamic_cast<Ad_MediationInterstitial*>(interstitial), nullptr);
    EXPECT_NE(dynamic_cast<Ad_MediationRewarded*>(&MnAdvert::rewarded()), nullptr);
    EXPECT_NE(dynamic_cast<Ad_MediationBanner*>(&MnAdvert::banner()), nullptr);
    EXPECT_EQ(adapter->initStep, 3);
    EXPECT_TRUE(adapter->hasInit);
    Frame();
    EXPECT_EQ(MnAdvert::interstitial().AdType(), "INTERSTITIAL");

    adapter->OnSdkInitialized(sdk);
    Frame();
    EXPECT_EQ(&MnAdvert::interstitial(), interstitial) << "the second report changes nothing";
    EXPECT_TRUE(capture.sink().Contains(LogType::Warning, "initStep:2"));
}

}  // namespace
}  // namespace sv
