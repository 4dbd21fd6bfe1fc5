#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IAPModel.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/services/ads/ShowRewardedCommand.h"
#include "game/services/frontends/AdManager.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/BindingExtension.h"
#include "tests/framework/context/ContextTestSupport.h"

namespace sv::test {
namespace {

using BX = BindingExtension;

class ShowRewardedCommandTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        context = MVCContext::Create<MVCContext>(GameObject::Create("Ads"));
        InjectionBinder& binder = *context->injectionBinder();
        ads = BX::BindCrossContextSingletonInstance<AdSignals>(binder);
        BX::BindCrossContextSingleton<ModelSignals>(binder);
        BX::BindCrossContextSingleton<ScreenSignals>(binder);
        BX::BindCrossContextSingleton<ISaveStore>(binder, std::make_shared<MemorySaveStore>());
        model = BX::BindCrossContextSingletonInstance<IIAPModel, IAPModel>(binder);
        context->commandBinder->Bind(ads->ShowRewarded).To<ShowRewardedCommand>();
        ads->OnRewardedShown.AddListener([this] { ++videosShown; });
    }
    void TearDown() override {
        AdManager::debug_no_ads = false;
        context.reset();
        FrameworkTest::TearDown();
    }

    std::shared_ptr<MVCContext> context;
    std::shared_ptr<AdSignals> ads;
    std::shared_ptr<IIAPModel> model;
    int videosShown = 0;
};

TEST_F(ShowRewardedCommandTest, ACouponStandsInWhenAllowedElseTheVideoMustBeReady) {
    const struct {
        const char* name;
        std::int32_t coupons;
        bool allowCoupons;
        bool noAdsSwitch;
        bool rewarded;
        std::int32_t couponsLeft;
        int videos;
    } cases[] = {
        {"a coupon is spent", 2, true, false, true, 1, 0},
        {"coupons not allowed, no video ready", 2, false, false, false, 2, 0},
        {"no coupon, no video ready", 0, true, false, false, 0, 0},
        {"ads switched off pay at once", 0, true, true, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->SetVideoCouponCount(c.coupons);
        AdManager::debug_no_ads = c.noAdsSwitch;
        videosShown = 0;
        std::optional<bool> answer;
        ads->ShowRewarded.Dispatch("health", c.allowCoupons, [&](bool rewarded) {
            EXPECT_FALSE(answer) << "answered once";
            answer = rewarded;
        });
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.rewarded);
        EXPECT_EQ(model->GetVideoCouponCount(), c.couponsLeft);
        EXPECT_EQ(videosShown, c.videos);
        EXPECT_FALSE(ShowRewardedCommand::TEMP_IS_REW_VISIBILE);
    }
}

}  // namespace
}  // namespace sv::test
