/*
 * Sends rewarded-ad requests through a real command binder and records in one list, in order, what
 * the requester and the signal listeners hear. Boot prepares the engine, SDK, connection, coupons
 * and bindings for one setting, Request dispatches the signal, and Retained tells whether the
 * binder still holds the command. The table test looks twice: right after the request, when
 * coupons and refusals have already been answered, and again once a video has had time to end.
 * Visibility flags live outside the fixture, so Boot sets them before each case.
 */
#include "game/services/ads/ShowRewardedCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/command/MVCCommandBinder.h"
#include "framework/context/MVCContext.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IAPModel.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/utils/RewardedFlowState.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv::test {
namespace {

using BX = BindingExtension;

// The purchase model, counting its saves.
class CountingIAPModel : public IAPModel {
public:
    // Counts the call and still saves through the base class, so the model behaves as usual.
    void Save() override {
        ++saves;
        IAPModel::Save();
    }
    int saves = 0;
};

class ShowRewardedCommandTest : public SdkFixture {
protected:
    struct Setting {
        std::int32_t coupons = 0;
        bool allowCoupons = true;
        bool online = true;
        bool rewardedFill = true;
        bool interstitialOnScreen = false;
        std::optional<AdCompletion> completion;  // how the video ends, when one plays
    };

    // A launched game with a rewarded video loaded, the connection as the setting has it.
    void Boot(const Setting& s) {
        Engine::Reset();
        // This flag belongs to no object that Boot rebuilds, so it is cleared by hand.
        RewardedFlowState::rewardedVisible = false;
        LocalAdsSdk::Options options;
        // Shorter than the 5 s runs below, so a video that starts has ended when they return.
        options.rewardedSeconds = 4.0;
        ads = std::make_shared<LocalAdsSdk>(options);
        Sdk::SetAds(ads);
        auto probe = std::make_shared<LocalNetworkProbe>();
        probe->SetOnline(s.online);
        Sdk::SetNetwork(probe);
        ads->Initialize({});
        ZelOfflineDetection::Start();
        Run(2.0);  // loaded, and two probes made
        ASSERT_EQ(ZelOfflineDetection::ConnectionLost(), !s.online);
        ads->SetFill(AdFormat::Rewarded, s.rewardedFill);
        // Turning the fill off does not take away a video that is already loaded. Playing it for
        // its 4 s within a 5 s run uses it up, and with no fill nothing replaces it.
        if (!s.rewardedFill) {
            ads->ShowRewarded("drain", {}, {});  // plays the loaded one away
            Run(5.0);
        }
        // Scripted after the drain, which would otherwise be the next show and use the ending up.
        if (s.completion) {
            ads->ScriptNextShow(*s.completion);
        }
        // Only the flag is set and no interstitial plays, which is why that case still expects no
        // full-screen ad in the SDK.
        AdManager::SetInterstetialVisible(s.interstitialOnScreen);

        context = MVCContext::Create<MVCContext>(GameObject::Create("Ads"));
        InjectionBinder& binder = *context->injectionBinder();
        signals = BX::BindCrossContextSingletonInstance<AdSignals>(binder);
        BX::BindCrossContextSingleton<ModelSignals>(binder);
        screens = BX::BindCrossContextSingletonInstance<ScreenSignals>(binder);
        BX::BindCrossContextSingleton<ISaveStore>(binder, std::make_shared<MemorySaveStore>());
        // The cast down holds because the binding names CountingIAPModel as the type behind the
        // interface.
        model = std::static_pointer_cast<CountingIAPModel>(
            BX::BindCrossContextSingletonInstance<IIAPModel, CountingIAPModel>(binder));
        // Setting the count does not save: the case with three coupons that may not be used
        // expects no saves at all.
        model->SetVideoCouponCount(s.coupons);
        context->commandBinder->Bind(signals->ShowRewarded).To<ShowRewardedCommand>();
        signals->OnRewardedShown.AddListener([this] { heard.push_back("OnRewardedShown"); });
        screens->OpenPanel.AddListener(
            [this](const OpenNormalPanelArgs& args) { heard.push_back("open " + args.PanelKey); });
        // The list outlives a case, so what the previous one heard is dropped here.
        heard.clear();
    }
    void Request(const Setting& s) {
        signals->ShowRewarded.Dispatch("health", s.allowCoupons, [this](bool rewarded) {
            heard.push_back(rewarded ? "true" : "false");
        });
    }
    std::size_t Retained() const {
        // The count is on the concrete binder, not on the type the context exposes, hence the
        // cast.
        return static_cast<MVCCommandBinder&>(*context->commandBinder).activeCommandCount();
    }

    std::shared_ptr<LocalAdsSdk> ads;
    std::shared_ptr<MVCContext> context;
    std::shared_ptr<AdSignals> signals;
    std::shared_ptr<ScreenSignals> screens;
    std::shared_ptr<CountingIAPModel> model;
    std::vector<std::string> heard;
};

TEST_F(ShowRewardedCommandTest, EachWayARequestIsAnswered) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        Setting setting;
        V atOnce;      // heard within the request
        bool playing;  // a video is on screen afterwards
        // This is the whole list since the request, not just what came later, so a case without a
        // video repeats atOnce here.
        V afterVideo;  // heard by the time it closed
        std::int32_t couponsLeft;
        int saves;
    };
    // With three coupons the request is answered "true" at once, one coupon goes (3 - 1 = 2) and
    // the model saves once; OnRewardedShown stays silent because no video was shown. A video that
    // pays out leaves coupons and saves alone and raises OnRewardedShown after the answer.
    const Case cases[] = {
        {"three coupons stand in, offline too", {.coupons = 3, .online = false, .completion = {}}, {"true"}, false,
         {"true"}, 2, 1},
        {"offline with none owned", {.online = false, .completion = {}}, {"open Universal/NoNetworkPopup", "false"},
         false, {"open Universal/NoNetworkPopup", "false"}, 0, 0},
        {"coupons not allowed, no video ready", {.coupons = 3, .allowCoupons = false,
                                                 .rewardedFill = false, .completion = {}},
         {"false"}, false, {"false"}, 3, 0},
        {"an interstitial on screen", {.interstitialOnScreen = true, .completion = {}}, {"false"}, false, {"false"},
         0, 0},
        {"closed before its payout", {.completion = AdCompletion::Closed}, {}, true, {"false"}, 0,
         0},
        {"paid out", {.completion = AdCompletion::Shown}, {}, true, {"true", "OnRewardedShown"}, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.setting);
        Request(c.setting);
        EXPECT_EQ(heard, c.atOnce);
        EXPECT_EQ(ads->IsFullScreenAdShowing(), c.playing);
        EXPECT_EQ(ShowRewardedCommand::TEMP_IS_REW_VISIBILE, c.playing);
        EXPECT_EQ(Retained(), c.playing ? 1u : 0u) << "held only while the video plays";
        // Longer than the 4 s video, so the command must have answered and been released by now.
        Run(5.0);
        EXPECT_EQ(heard, c.afterVideo);
        EXPECT_FALSE(ShowRewardedCommand::TEMP_IS_REW_VISIBILE);
        EXPECT_EQ(Retained(), 0u);
        EXPECT_EQ(model->GetVideoCouponCount(), c.couponsLeft);
        EXPECT_EQ(model->saves, c.saves);
        context.reset();
    }
}

TEST_F(ShowRewardedCommandTest, TheDeveloperSwitchPaysAtOnceAndLetsGo) {
    Boot({});
    AdManager::debug_no_ads = true;
    Request({});
    // The switch can go back before the checks because the answer came within the dispatch.
    AdManager::debug_no_ads = false;
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "OnRewardedShown"}));
    EXPECT_FALSE(ads->IsFullScreenAdShowing());
    EXPECT_EQ(Retained(), 0u);
}

}  // namespace
}  // namespace sv::test
