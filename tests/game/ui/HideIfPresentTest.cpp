/*
 * Opens and closes real screen views on bare templates and checks which of them stay visible
 * beside each other. SetUp boots the UI root, puts the templates on the real screen keys and
 * empties the screen list, so a test starts with no screen of the boot's. The tests then go
 * through the screen signals and read the result from IsVisible, which follows the alpha of the
 * view's CanvasGroup. Closed screens leave at the end of a frame, so a close is followed by a
 * frame before anything is checked.
 */
#include <gtest/gtest.h>

#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/popups/AirSupportRequestScreensView.h"
#include "game/ui/hud/BuildingUpgradeWindow.h"
#include "game/ui/popups/HealthRewardedScreensView.h"
#include "game/ui/game/OfferButtonsHolderView.h"
#include "game/ui/game/ShopScreensView.h"
#include "game/ui/hud/ItemBarScreensView.h"
#include "tests/game/ui/ScreenTemplatesForTests.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

// Screens hiding for each other on the booted UI root.
class HideIfPresentTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        templates.Add<SpecialItemProgressScreensView>(GameScreens::SpecialItemProgress);
        templates.Add<AirSupportRequestScreensView>(GameScreens::AirSupportRequest);
        templates.Add<HealthRewardedScreensView>(GameScreens::HealthRewarded);
        templates.Add<ShopScreensView>(GameScreens::Shop);
        // The true sets startHidden on the view, so these two begin hidden and need a reason to
        // show.
        templates.Add<BuildingUpgradeWindow>(GameScreens::BuildingUpgrade, true);
        templates.Add<OfferButtonsHolderView>(GameScreens::OfferButtonsHolder, true);
        // Drops what the boot opened; the frame after it lets those screens leave before a test
        // counts listeners or opens its own.
        ScreenSignalsExt::ClearAll(screens());
        Frames(1);
        // A section still being fought: the bar hides once its enemies are all dead.
        ui->crossContextBinder()->GetInstance<IRuntimeLevelDataModel>()->runtimeLevelDataVo()
            ->enemyUnitCount = 1;
    }

    // Closes a key's screen and lets the frame end, when closed screens leave.
    void Close(std::string_view key) {
        ScreenSignalsExt::Clear(screens(), key);
        Frames(1);
    }

    // Uses EXPECT because a gtest ASSERT cannot return from a function with a result, so callers
    // check for null before they use the bar.
    SpecialItemProgressScreensView* OpenBar() {
        Open(GameScreens::SpecialItemProgress);
        auto* bar = ScreenView<SpecialItemProgressScreensView>(GameScreens::SpecialItemProgress);
        EXPECT_NE(bar, nullptr);
        return bar;
    }

    // Destroyed with the fixture, after TearDown, which is when the game's own templates are
    // registered again.
    TestScreenTemplates templates;
};

// Two hiders overlap here: the offer closes while the shop is open, so a bar that showed itself on
// the first close would fail.
TEST_F(HideIfPresentTest, TheBarStaysHiddenUntilTheLastHiderCloses) {
    auto* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    Open(GameScreens::AirSupportRequest);
    EXPECT_FALSE(bar->IsVisible());
    Open(GameScreens::Shop);
    Close(GameScreens::AirSupportRequest);
    EXPECT_FALSE(bar->IsVisible()) << "the shop is still open";
    Close(GameScreens::Shop);
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(HideIfPresentTest, AReopenedHiderKeepsTheBarHidden) {
    auto* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    Open(GameScreens::AirSupportRequest);
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    const Ref<GameObject> first(ScreenObject(GameScreens::AirSupportRequest));
    // The replaced offer leaves at the frame's end, after its successor announced itself.
    ScreenSignalsExt::Open(screens(), GameScreens::AirSupportRequest);
    // Frames are run by hand because the fixture's Open stops waiting as soon as the key has a
    // screen, and the old one may still be listed.
    Frames(3);
    ASSERT_FALSE(first);
    ASSERT_NE(ScreenObject(GameScreens::AirSupportRequest), nullptr);
    EXPECT_FALSE(bar->IsVisible());
    Close(GameScreens::AirSupportRequest);
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(HideIfPresentTest, AStartHiddenScreenShowsOnlyWhenItsMediatorHasASet) {
    Open(GameScreens::BuildingUpgrade);
    auto* upgrade = ScreenView<BuildingUpgradeWindow>(GameScreens::BuildingUpgrade);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->IsVisible()) << "its own announcement shows it";

    Open(GameScreens::OfferButtonsHolder);
    auto* bombs = ScreenView<OfferButtonsHolderView>(GameScreens::OfferButtonsHolder);
    ASSERT_NE(bombs, nullptr);
    // One more announcement while the holder is open: without a set it must not react.
    Open(GameScreens::HealthRewarded);
    EXPECT_FALSE(bombs->IsVisible()) << "no set: nothing shows it";
}

TEST_F(HideIfPresentTest, AnUnknownNameShowsAnEmptySetScreenAndLeavesASetlessOne) {
    Open(GameScreens::Shop);
    auto* shop = ScreenView<ShopScreensView>(GameScreens::Shop);
    Open(GameScreens::AirSupportRequest);
    auto* offer = ScreenView<AirSupportRequestScreensView>(GameScreens::AirSupportRequest);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(offer, nullptr);
    // Hidden by hand, so the shop can only become visible again through the announcement below.
    shop->Hide();
    // Half alpha is neither shown nor fully hidden, so a write by the mediator in either direction
    // would be noticed.
    offer->GetComponent<CanvasGroup>()->SetAlpha(0.5f);

    uiSignals().OnScreenEnabled.Dispatch("NotAScreen");
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_FLOAT_EQ(offer->GetComponent<CanvasGroup>()->alpha(), 0.5f);
}

// The limit itself counts as hidden: 0.9 is not visible, 0.91 is.
TEST_F(HideIfPresentTest, VisibleMeansWithinATenthOfOpaque) {
    auto* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    auto* group = bar->GetComponent<CanvasGroup>();
    for (const auto& [alpha, visible] :
         {std::pair{0.9f, false}, {0.91f, true}, {0.95f, true}, {1.0f, true}, {0.0f, false}}) {
        group->SetAlpha(alpha);
        EXPECT_EQ(bar->IsVisible(), visible) << "alpha " << alpha;
    }
}

TEST_F(HideIfPresentTest, ClosedScreensLeaveNoListenersBehind) {
    const ListenerCounts before = CountListeners();
    OpenBar();
    Open(GameScreens::Shop);
    Open(GameScreens::AirSupportRequest);
    ScreenSignalsExt::ClearAll(screens());
    Frames(1);
    ExpectNoListenersLeft(before);
}

// Compares the hidden bar's dump with Game_ItemBar_hidden.txt: the slash in the key becomes an
// underscore and the case name is appended.
TEST_F(HideIfPresentTest, TheBarHiddenByAnOfferMatchesItsGolden) {
    OpenBar();
    Open(GameScreens::HealthRewarded);
    // Its golden files go by the bar's short name.
    ExpectScreenGolden(ScreenObject(GameScreens::SpecialItemProgress), "Game/ItemBar", "hidden");
}

}  // namespace
}  // namespace sv::test
