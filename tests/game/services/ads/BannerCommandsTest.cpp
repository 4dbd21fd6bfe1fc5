/*
 * Checks which banners survive two commands, by dispatching the signals they are bound to and then
 * reading both AdManager's flag and the SDK's own state. Boot builds a fresh engine, SDK,
 * connection monitor and context for each case, and the test body drives the signals against them.
 * The monitor has to run for a while before the signals are dispatched, because one case depends
 * on the connection already being marked lost.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/context/MVCContext.h"
#include "game/data/models/IAPModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/services/ads/CheckIfBannerShouldBeHiddenCommand.h"
#include "game/services/ads/SetBannerCommand.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/ioc/Signal.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv::test {
namespace {

// The two banner commands run as the purchase signals run them, over a started ad SDK.
class BannerCommandTest : public SdkFixture {
protected:
    void Boot(bool online, bool noAds) {
        Engine::Reset();
        ads = std::make_shared<LocalAdsSdk>();
        Sdk::SetAds(ads);
        auto probe = std::make_shared<LocalNetworkProbe>();
        probe->SetOnline(online);
        Sdk::SetNetwork(probe);
        ads->Initialize({});
        ZelOfflineDetection::Start();
        // Two seconds cover the monitor's first probe and the one 1.5 s later; an offline case
        // counts as lost only after both have failed.
        Run(2.0);
        context = MVCContext::Create<MVCContext>(GameObject::Create("Banner"));
        InjectionBinder& binder = *context->injectionBinder();
        BindingExtension::BindCrossContextSingleton<ModelSignals>(binder);
        BindingExtension::BindCrossContextSingleton<ISaveStore>(binder,
                                                                std::make_shared<MemorySaveStore>());
        // This binding hands back the model, so the purchase can be set on it before a command
        // runs.
        BindingExtension::BindCrossContextSingletonInstance<IIAPModel, IAPModel>(binder)
            ->SetNoAdsPurchased(noAds);
        context->commandBinder->Bind(check).To<CheckIfBannerShouldBeHiddenCommand>();
        context->commandBinder->Bind(set).To<SetBannerCommand>();
    }

    std::shared_ptr<LocalAdsSdk> ads;
    std::shared_ptr<MVCContext> context;
    Signal<> check;
    Signal<> set;
};

TEST_F(BannerCommandTest, TheCheckOnlyHidesAndSetBannerLeavesTheBannerAlone) {
    const struct {
        const char* name;
        bool online;
        bool noAds;
        bool keptAfterCheck;
    } cases[] = {
        {"online, no-ads not owned", true, false, true},
        {"no-ads owned", true, true, false},
        {"offline", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.online, c.noAds);
        // Shown comes last, so the check below starts with a banner it can hide.
        for (const bool shown : {false, true}) {
            AdManager::SetBannerVisible(shown, 0.0f);
            ASSERT_EQ(AdManager::IsBannerVisible(), shown);
            set.Dispatch();
            EXPECT_EQ(AdManager::IsBannerVisible(), shown) << "SetBannerCommand does nothing";
            EXPECT_EQ(ads->IsBannerShown(), shown);
        }
        check.Dispatch();
        EXPECT_EQ(AdManager::IsBannerVisible(), c.keptAfterCheck);
        EXPECT_EQ(ads->IsBannerShown(), c.keptAfterCheck);
        // Hidden by hand first: in the online case the check has just kept the banner, so its
        // never showing one can only be tested from a hidden state.
        AdManager::HideBanner(0.0f);
        check.Dispatch();
        EXPECT_FALSE(ads->IsBannerShown()) << "the check never shows it";
        // The context is let go before the next Boot resets the engine under it.
        context.reset();
    }
}

}  // namespace
}  // namespace sv::test
