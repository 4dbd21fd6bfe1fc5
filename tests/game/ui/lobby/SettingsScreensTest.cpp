/*
 * Checks which of the settings bar's four buttons show and which taps get through. The level form
 * is already on screen when a test starts, so Bar just looks it up, while the lobby form has to be
 * opened by its key. One test sets the view's state directly; others go through taps and signals
 * and read the mediator's adIncoming and settingsOpen. Spies count the signals that taps cause, so
 * a blocked tap shows as a count that doesn't move.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/meta/ProductStrings.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/ui/game/SettingsPanelScreensView.h"
#include "game/ui/game/SettingsScreensView.h"
#include "tests/game/ui/popups/OffersScreenTest.h"

namespace sv::test {
namespace {

class SettingsScreensTest : public OffersScreenTest {
protected:
    SettingsScreensView* Bar() const { return ScreenView<SettingsScreensView>(GameScreens::Settings); }
    // Null when the bar is not open. The tests dereference the result directly, having asserted
    // Bar() first.
    SettingsScreensMediator* BarMediator() const {
        GameObject* bar = ScreenObject(GameScreens::Settings);
        return bar ? bar->GetComponent<SettingsScreensMediator>() : nullptr;
    }
    struct Buttons {
        bool home, settings, removeAds, shop;
        bool operator==(const Buttons&) const = default;
    };
    static Buttons ButtonsOf(const SettingsScreensView& bar) {
        // The values are matched to members by position and all four are bool, so a swapped order
        // would compile and compare the wrong buttons.
        return {Shown(bar.homeButton), Shown(bar.settingsButton),
                Shown(bar.removeAdsButton), Shown(bar.shopButton)};
    }
    void OpenIncomingAd() { ScreenSignalsExt::Open(screens(), GameScreens::IncomingAd); }
    // Sends the notice of a closed panel by hand, with its key and layer; adIncoming is expected
    // to fall on that notice alone.
    void CloseIncomingAd() {
        screens().OnPanelClosed.Dispatch(std::string(GameScreens::IncomingAd),
                                         ScreenLayers::GetLayer(GameScreens::IncomingAd));
    }
};

TEST_F(SettingsScreensTest, TheFourButtonsFollowTheOpenPanelTheHomeSwitchAndNoAdsInBothForms) {
    SettingsScreensView* level = Bar();
    SettingsScreensView* lobby = OpenScreen<SettingsScreensView>(LobbyScreens::Settings);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(lobby, nullptr);
    ASSERT_FALSE(level->isLobby);
    ASSERT_TRUE(lobby->isLobby);
    // An open panel hides all four buttons in both forms. Otherwise home matters to the level form
    // alone, hideNoAds removes the remove ads button from both, and the lobby form shows neither
    // home nor shop.
    const struct {
        bool open, home, hideNoAds;
        Buttons level, lobby;
    } cases[] = {
        {false, true, false, {true, true, true, true}, {false, true, true, false}},
        {false, false, false, {false, true, true, true}, {false, true, true, false}},
        {false, true, true, {true, true, false, true}, {false, true, false, false}},
        {true, true, false, {false, false, false, false}, {false, false, false, false}},
        {true, false, true, {false, false, false, false}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "open=" << c.open << " home=" << c.home << " hide=" << c.hideNoAds);
        // The same two bars go through the cases in turn, so a call must also undo the one before
        // it: home is hidden in the second case and back in the third.
        level->SetSettingsOpen(c.open, c.home, c.hideNoAds);
        lobby->SetSettingsOpen(c.open, c.home, c.hideNoAds);
        EXPECT_TRUE(ButtonsOf(*level) == c.level);
        EXPECT_TRUE(ButtonsOf(*lobby) == c.lobby);
    }
}

TEST_F(SettingsScreensTest, BothFormsMatchTheirGoldens) {
    ASSERT_NE(OpenScreen<SettingsScreensView>(LobbyScreens::Settings), nullptr);
    ExpectGolden(GameScreens::Settings);
    ExpectGolden(LobbyScreens::Settings);
}

TEST_F(SettingsScreensTest, AnIncomingAdBlocksHomeSettingsAndRemoveAdsButNotTheShop) {
    SettingsScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // The spies are in place before the first tap, so their counts start from zero.
    SignalSpy exits(Get<UISignals>()->OnExitToLobby);
    SignalSpy noAds(Get<IAPSignals>()->PurchaseNoAds);
    SignalSpy shop(Get<GameplaySignals>()->OnShopClick);
    OpenIncomingAd();
    EXPECT_TRUE(BarMediator()->adIncoming());
    Tap(bar->homeButton);
    Tap(bar->settingsButton);
    Tap(bar->removeAdsButton);
    // Gives a settings panel opened in error time to appear before the check that there is none.
    Step(3);
    EXPECT_EQ(exits.count(), 0u);
    EXPECT_EQ(noAds.count(), 0u);
    EXPECT_EQ(ScreenObject(GameScreens::SettingsPanel), nullptr);
    Tap(bar->shopButton);
    Step(3);
    EXPECT_EQ(shop.count(), 1u);
    EXPECT_NE(ScreenObject(GameScreens::Shop), nullptr);
    Close(GameScreens::Shop);

    // A purchase under way holds the shop and remove ads back.
    CloseIncomingAd();
    EXPECT_FALSE(BarMediator()->adIncoming());
    Get<IIAPModel>()->SetLastPurchaseInProgress(true);
    Tap(bar->shopButton);
    Tap(bar->removeAdsButton);
    // Still 1 from the earlier tap, which means the second shop tap was held back.
    EXPECT_EQ(shop.count(), 1u);
    EXPECT_EQ(noAds.count(), 0u);
    Get<IIAPModel>()->SetLastPurchaseInProgress(false);
    Tap(bar->removeAdsButton);
    ASSERT_EQ(noAds.count(), 1u);
    // The spy keeps the arguments of each dispatch as a tuple; the first argument of this one is
    // compared.
    EXPECT_EQ(std::get<0>(noAds.calls[0]), "main");
    Tap(bar->homeButton);
    EXPECT_EQ(exits.count(), 1u);
}

TEST_F(SettingsScreensTest, TheNoAdsPurchaseHidesRemoveAds) {
    SettingsScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Shown(bar->removeAdsButton));
    // The model is set before the signal goes out, so a listener that reads it during the dispatch
    // already finds the purchase.
    Get<IIAPModel>()->SetNoAdsPurchased(true);
    Get<IAPSignals>()->OnProductPurchased.Dispatch(ProductStrings::NO_ADS_A);
    EXPECT_FALSE(Shown(bar->removeAdsButton));
    EXPECT_TRUE(Shown(bar->settingsButton));
    EXPECT_TRUE(Shown(bar->shopButton));
}

TEST_F(SettingsScreensTest, SettingsOpenFollowsThePanelWhoeverClosesIt) {
    SettingsScreensView* bar = Bar();
    ASSERT_NE(bar, nullptr);
    Tap(bar->settingsButton);
    Step(3);
    EXPECT_TRUE(BarMediator()->settingsOpen());
    EXPECT_NE(ScreenObject(GameScreens::SettingsPanel), nullptr);
    EXPECT_TRUE(ButtonsOf(*bar) == (Buttons{false, false, false, false}));
    // The flag capture closes the panel behind the bar's back.
    Get<GameplaySignals>()->OnLastEnemyFlagCaptured.Dispatch();
    // The bar was not tapped this time, so its state can return only by following the panel's
    // closing.
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::SettingsPanel), nullptr);
    EXPECT_FALSE(BarMediator()->settingsOpen());
    EXPECT_TRUE(ButtonsOf(*bar) == (Buttons{true, true, true, true}));
}

}  // namespace
}  // namespace sv::test
