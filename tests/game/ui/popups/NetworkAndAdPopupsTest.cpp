#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/utils/GamePause.h"
#include "game/ui/game/AdBreakScreensView.h"
#include "game/ui/game/InternetRequireScreensView.h"
#include "game/ui/universal/NoNetworkPopupView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

constexpr std::string_view kPause = "NetworkAndAdPopupsTest";

// The first level started and its screens cleared, so nothing the level opens displaces the
// pop-ups from their layers.
class NetworkAndAdPopupsTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        Step(2);
        ScreenSignalsExt::ClearAll(screens());
        Step(1);
    }
    void TearDown() override {
        GamePause::Release(kPause);
        LevelScreenTest::TearDown();
    }

    // Opened by key; an asynchronous open steps until its template is placed.
    GameObject* Open(std::string_view key, bool sync = false) {
        if (sync) {
            ScreenSignalsExt::OpenSync(screens(), key);
        } else {
            ScreenSignalsExt::Open(screens(), key);
            for (int frame = 0; frame < 10 && ScreenObject(key) == nullptr; ++frame) {
                Step();
            }
        }
        return ScreenObject(key);
    }
};

TEST_F(NetworkAndAdPopupsTest, EachPopupLooksAsReviewed) {
    for (const std::string_view key :
         {UniversalScreens::NoNetworkPopup, GameScreens::AdBreak, GameScreens::InterOpenSplash,
          UniversalScreens::ProcessingOverlay, GameScreens::InternetRequire}) {
        SCOPED_TRACE(std::string(key));
        ASSERT_NE(Open(key), nullptr);
        Step(180);  // every opening animation has ended
        ExpectGolden(key);
        ScreenSignalsExt::Clear(screens(), key);
        Step(2);
    }
}

// Tapping ok, the close button or the dark background closes it; a view enabled again has its
// buttons hooked afresh, each tap heard once.
TEST_F(NetworkAndAdPopupsTest, EveryNoNetworkButtonClosesThePopupOnce) {
    using Button = Ref<ButtonBase> NoNetworkPopupView::*;
    for (const Button button : {&NoNetworkPopupView::okButton, &NoNetworkPopupView::closeButton,
                                &NoNetworkPopupView::closeBGButton}) {
        GameObject* popup = Open(UniversalScreens::NoNetworkPopup);
        ASSERT_NE(popup, nullptr);
        auto* view = popup->GetComponent<NoNetworkPopupView>();
        popup->SetActive(false);
        popup->SetActive(true);
        int closes = 0;
        view->OnClose.Add([&closes] { ++closes; });
        ButtonBase* tapped = (view->*button).get();
        ASSERT_NE(tapped, nullptr);
        SCOPED_TRACE(tapped->gameObject()->name());
        EXPECT_EQ(tapped->onClick.listenerCount(), 1u);
        if (button == &NoNetworkPopupView::closeBGButton) {
            UIDriver::Tap(Vector2(40.0f, 40.0f));  // beside the panel
        } else {
            UIDriver::Tap(*tapped->gameObject());
        }
        EXPECT_EQ(closes, 1);
        Step(2);
        EXPECT_EQ(ScreenObject(UniversalScreens::NoNetworkPopup), nullptr);
    }
}

TEST_F(NetworkAndAdPopupsTest, TheAdBreakAnimatesInRealTimeWhileTheGameIsPaused) {
    GamePause::Hold(kPause);
    GameObject* screen = Open(GameScreens::AdBreak, /*sync=*/true);
    ASSERT_NE(screen, nullptr);
    auto* view = screen->GetComponent<AdBreakScreensView>();
    const Vector3 rest = view->imageRoot->transform()->localScale();
    ASSERT_EQ(view->duration, 2.0f);
    auto step = [](int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(0.025f);
        }
    };
    step(3);  // 0.075 s
    EXPECT_NEAR(view->canvasGroup->alpha(), 0.5f, 1e-3f);
    EXPECT_EQ(view->imageRoot->transform()->localScale(), Vector3()) << "it waits 0.15 s";
    EXPECT_EQ(view->fillImage->fillAmount(), 0.0f);
    step(17);  // 0.5 s
    EXPECT_EQ(view->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(view->imageRoot->transform()->localScale(), rest) << "at rest";
    EXPECT_NEAR(view->fillImage->fillAmount(), 0.35f / 2.0f, 1e-3f);
    step(64);  // 2.1 s
    EXPECT_LT(view->fillImage->fillAmount(), 1.0f);
    step(2);  // 2.15 s
    EXPECT_EQ(view->fillImage->fillAmount(), 1.0f);
}

TEST_F(NetworkAndAdPopupsTest, TryAgainAsksForTheConnectionCheck) {
    GameObject* screen = Open(GameScreens::InternetRequire);
    ASSERT_NE(screen, nullptr);
    SignalSpy<> check(ui()->uiSignals->OnCheckInternetConnectionClick);
    GameObject* button = screen->transform()->Find("Panel/TryAgainButton")->gameObject();
    UIDriver::Tap(*button);
    EXPECT_EQ(check.count(), 1u);
    EXPECT_NE(ScreenObject(GameScreens::InternetRequire), nullptr) << "nothing else closes it";
}

// The ad break took the fade's layer; the fade comes back for the next camera cut while the
// level's HUD is up, and not when the level's screens are cleared on the way out.
class AdBreakInALevelTest : public LevelScreenTest {};

TEST_F(AdBreakInALevelTest, TheFadeComesBackWhenTheAdBreakGoesMidLevelOnly) {
    ASSERT_TRUE(StartLevel(0));
    Step(2);
    ASSERT_NE(ScreenObject(GameScreens::Fade), nullptr);
    ScreenSignalsExt::Open(screens(), GameScreens::AdBreak);
    Step(3);
    ASSERT_NE(ScreenObject(GameScreens::AdBreak), nullptr);
    EXPECT_EQ(ScreenObject(GameScreens::Fade), nullptr) << "one screen a layer";

    openedScreens.clear();
    ScreenSignalsExt::Clear(screens(), GameScreens::AdBreak);
    Step(3);
    EXPECT_EQ(openedScreens, std::vector<std::string>{std::string(GameScreens::Fade)});
    EXPECT_NE(ScreenObject(GameScreens::Fade), nullptr);

    ScreenSignalsExt::Open(screens(), GameScreens::AdBreak);
    Step(3);
    ASSERT_NE(ScreenObject(GameScreens::AdBreak), nullptr);
    // Leaving the level clears every screen, the HUD with the ad break.
    openedScreens.clear();
    ScreenSignalsExt::ClearAll(screens());
    Step(3);
    EXPECT_EQ(ScreenObject(GameScreens::AdBreak), nullptr);
    EXPECT_EQ(openedScreens, std::vector<std::string>{})
        << "no fade after the level's screens went";
}

}  // namespace
}  // namespace sv::test
