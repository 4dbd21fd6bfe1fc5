#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IAPModel.h"
#include "game/data/utils/GamePause.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "game/ui/SafeAreaCanvas.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/Sdk.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv::test {
namespace {

// A banner 50 units high on a screen of density 3: 150 pixels. It counts the asks that came
// from another thread than the one that made it.
class FixedBannerAds : public LocalAdsSdk {
public:
    float AdaptiveBannerHeight() const override {
        CountThread();
        return 50.0f;
    }
    float ScreenDensity() const override {
        CountThread();
        return 3.0f;
    }
    int asksFromOtherThreads() const { return otherThreads_.load(); }

private:
    void CountThread() const {
        if (std::this_thread::get_id() != madeOn_) {
            ++otherThreads_;
        }
    }
    const std::thread::id madeOn_ = std::this_thread::get_id();
    mutable std::atomic<int> otherThreads_{0};
};

// A phone of 1080 x 2340 pixels whose top 90 are taken by the notch, with the canvas on the
// layout rectangle of a UI root.
class SafeAreaCanvasTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Sdk::SetAds(ads);
        Sdk::SetNetwork(probe);
        Screen::SetResolution(1080, 2340);
        Screen::SetSafeArea(Rect(0.0f, 0.0f, 1080.0f, 2250.0f));
        SafeAreaCanvas::ResetBannerPosition();
        binder.Bind<ISaveStore>().ToValue(std::make_shared<MemorySaveStore>());
        binder.Bind<IIAPModel>().ToValue(std::shared_ptr<IIAPModel>(iap));
        binder.Bind<ScreenSignals>().ToValue(signals);
        binder.Inject(*iap);
        rect = RectTransform::Create("SafeArea");
        canvas = rect->gameObject()->AddComponent<SafeAreaCanvas>();
        binder.Inject(*canvas);
        Engine::Step(kFrame);  // it starts
    }
    void TearDown() override {
        binder.UnbindAll();
        Screen::Reset();
        SafeAreaCanvas::ResetBannerPosition();
        GamePause::Reset();
        SdkFixture::TearDown();
    }

    // The anchors' top edge in pixels of the display.
    float Top() const { return rect->anchorMax().y * 2340.0f; }

    std::shared_ptr<FixedBannerAds> ads = std::make_shared<FixedBannerAds>();
    std::shared_ptr<IAPModel> iap = std::make_shared<IAPModel>();
    std::shared_ptr<ScreenSignals> signals = std::make_shared<ScreenSignals>();
    std::shared_ptr<LocalNetworkProbe> probe = std::make_shared<LocalNetworkProbe>();
    InjectionBinder binder;
    RectTransform* rect = nullptr;
    SafeAreaCanvas* canvas = nullptr;
};

TEST_F(SafeAreaCanvasTest, TheLayoutKeepsClearOfTheNotchAndTheBannerOnItsSide) {
    struct Case {
        const char* name;
        SafeAreaBannerPosition position;
        bool noAds;
        Vector2 min;
        Vector2 max;
    };
    const std::vector<Case> cases{
        {"banner at the top", SafeAreaBannerPosition::Top, false, {0, 0}, {1, 2100.0f / 2340}},
        {"no-ads owned", SafeAreaBannerPosition::Top, true, {0, 0}, {1, 2250.0f / 2340}},
        {"banner at the bottom",
         SafeAreaBannerPosition::Bottom,
         false,
         {0, 150.0f / 2340},
         {1, 2250.0f / 2340}},
        {"no safe area, banner or not",
         SafeAreaBannerPosition::NoSafeArea,
         false,
         {0, 0},
         {1, 2250.0f / 2340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        iap->SetNoAdsPurchased(c.noAds);
        signals->SafeAreaChanged.Dispatch(c.position);
        EXPECT_EQ(SafeAreaCanvas::bannerPosition(), c.position);
        EXPECT_FLOAT_EQ(SafeAreaCanvas::cachedBannerHeight(), 150.0f);
        EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-6f);
        EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-6f);
        EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-6f);
        EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-6f);
    }
}

// A new run keeps the banner's room at the top. Anchors within the engine's vector equality of
// the new ones are left as they are.
TEST_F(SafeAreaCanvasTest, ItStartsWithTheBannerAtTheTopAndEqualAnchorsAreNotSetAgain) {
    EXPECT_NEAR(Top(), 2100.0f, 1e-3f);
    const Vector2 nearly(0.0f, 2100.0f / 2340.0f + 2e-6f);
    rect->SetAnchorMax(Vector2(1.0f, nearly.y));
    canvas->RefreshImmediate();
    EXPECT_EQ(rect->anchorMax().y, nearly.y);
    rect->SetAnchorMax(Vector2(1.0f, 0.5f));
    canvas->RefreshImmediate();
    EXPECT_NEAR(Top(), 2100.0f, 1e-3f);
}

// The banner is measured once a second of real time; the room goes with the connection, at time
// scale 0 too, within about a second of it being judged lost.
TEST_F(SafeAreaCanvasTest, LosingTheConnectionGivesTheBannerRoomBackWithinASecondWhilePaused) {
    ZelOfflineDetection::Start();
    GamePause::Hold("SafeAreaCanvasTest");
    probe->SetOnline(false);
    const int lostAfter = FramesUntil([] { return ZelOfflineDetection::ConnectionLost(); }, 10.0);
    ASSERT_GT(lostAfter, 0);
    EXPECT_NEAR(Top(), 2100.0f, 1e-3f) << "measured before";
    const int freedAfter = FramesUntil([this] { return Top() > 2200.0f; }, 3.0);
    ASSERT_GT(freedAfter, 0);
    EXPECT_LE(freedAfter, 62) << "within about a second";
    EXPECT_NEAR(Top(), 2250.0f, 1e-3f);

    probe->SetOnline(true);
    ASSERT_GT(FramesUntil([] { return !ZelOfflineDetection::ConnectionLost(); }, 10.0), 0);
    ASSERT_GT(FramesUntil([this] { return Top() < 2200.0f; }, 3.0), 0) << "and back";
    GamePause::Release("SafeAreaCanvasTest");
}

// Reading two values of the ad layer needs no thread of its own: every measurement, the
// background ones included, is made on the main thread.
TEST_F(SafeAreaCanvasTest, TheBackgroundRefreshMeasuresOnTheMainThreadUntilTheCanvasGoes) {
    rect->SetAnchorMax(Vector2(1.0f, 0.5f));
    Run(1.1);
    EXPECT_NEAR(Top(), 2100.0f, 1e-3f) << "the background refresh put it back";
    for (int second = 0; second < 5; ++second) {
        rect->SetAnchorMax(Vector2(1.0f, 0.5f));
        Run(1.0);
        EXPECT_NEAR(Top(), 2100.0f, 1e-3f) << second;
    }
    EXPECT_EQ(ads->asksFromOtherThreads(), 0);
    Object::Destroy(rect->gameObject());
    canvas = nullptr;
    for (int frame = 0; frame < 120; ++frame) {
        Engine::Step(kFrame);  // the loop ends with the canvas; nothing is left to touch it
    }
}

}  // namespace
}  // namespace sv::test
