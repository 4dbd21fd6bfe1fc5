/*
 * Checks the offer packs from the price arithmetic up to the screens: what they show, what a tap
 * asks for, what closes them and what state they leave behind. The screen tests set the store's
 * prices, the pricing group or the device's separator first, then open a pack and read its texts.
 * Taps are followed through the IAPSignals they dispatch, while a finished purchase is imitated by
 * dispatching OnProductPurchased. The banner and the time scale outlive a pack, so they are
 * checked again once it has closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/meta/ProductStrings.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/services/frontends/AdManager.h"
#include "game/ui/game/NoAdsPackScreensView.h"
#include "game/ui/game/OfferButtonsHolderView.h"
#include "game/ui/game/OffersContainerView.h"
#include "game/ui/game/RestoreSuccessfulPopupScreensView.h"
#include "game/ui/game/StarterPackScreensView.h"
#include "game/ui/popups/OffersPricing.h"
#include "platform/sdk/LocalDevice.h"
#include "tests/game/ui/popups/OffersScreenTest.h"

namespace sv::test {
namespace {

// Group 0 doubles the price, 2.99 to 5.98, and the other groups in the table divide it by the
// pack's divisor, 5.00 to 12.50. Groups -1 and 2 are there to show that the division isn't tied to
// group 1.
TEST(StarterPackPriceTest, TheStruckOutPriceIsDividedInSinglePrecisionOrDoubledExactly) {
    constexpr float starter = OffersPricing::kStarterPackDivisor;
    constexpr float noAds = OffersPricing::kNoAdsPackDivisor;
    const struct {
        double price;
        float divisor;
        int group;
        char separator;
        const char* shown;
    } cases[] = {
        {5.00, starter, 1, '.', "12.50"},
        {5.00, starter, 0, '.', "10.00"},
        {5.00, starter, -1, '.', "12.50"},  // no such test counts as priced
        {5.00, starter, 1, ',', "12,50"},
        {2.99, noAds, 1, '.', "6.95"},
        {2.99, noAds, 0, '.', "5.98"},
        {6.99, starter, 2, '.', "17.48"},  // 17.47500 to seven digits, half away from zero
        {4.99, starter, 0, '.', "9.98"},
        {0.0125, starter, 0, '.', "0.03"},  // an exact half of a cent goes up
        {9.99, noAds, 1, '.', "23.23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " / " << c.divisor << " group " << c.group);
        EXPECT_EQ(OffersPricing::StruckOut(c.price, c.divisor, c.group, c.separator), c.shown);
    }
}

// Both product ids get the same price, so a different struck-out text comes from the group's
// arithmetic and not from which product the group sells.
class StarterPackScreensTest : public OffersScreenTest {
protected:
    void SetUp() override {
        OffersScreenTest::SetUp();
        for (const char* id : {ProductStrings::STARTER_PACK_A, ProductStrings::STARTER_PACK_B}) {
            purchases->SetPrice(id, 5.00, "$5.00");
        }
    }
    StarterPackScreensView* Open() { return OpenScreen<StarterPackScreensView>(GameScreens::StarterPack); }
    StarterPackScreensView* Pack() const { return ScreenView<StarterPackScreensView>(GameScreens::StarterPack); }
    // The cast to a reference throws std::bad_cast if another kind of device is installed; the
    // base SetUp installs a LocalDevice.
    static LocalDevice& Device() { return dynamic_cast<LocalDevice&>(Sdk::device()); }
};

TEST_F(StarterPackScreensTest, ItShowsTheStorePriceAndTheStruckOutOneOfItsGroupInTheDevicesCulture) {
    const struct {
        int group;
        char separator;
        const char* struckOut;
    } cases[] = {{1, '.', "12.50"}, {0, '.', "10.00"}, {1, ',', "12,50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.struckOut);
        // Group and separator are set before the pack opens, and the pack is closed at the end of
        // each round, so every case reads texts filled in under its own settings.
        SetPricingGroup(c.group);
        Device().SetDecimalSeparator(c.separator);
        StarterPackScreensView* pack = Open();
        ASSERT_NE(pack, nullptr);
        EXPECT_TRUE(StarterPackScreensView::temp_IsScreenVisible);
        EXPECT_EQ(pack->price->text(), "$5.00");
        EXPECT_EQ(pack->fakeDiscountPrice->text(), c.struckOut);
        EXPECT_FALSE(AdManager::IsBannerVisible());
        Close(GameScreens::StarterPack);
        EXPECT_FALSE(StarterPackScreensView::temp_IsScreenVisible);
    }
    Device().SetDecimalSeparator('.');
}

TEST_F(StarterPackScreensTest, AnUnknownProductKeepsTheTemplatesTextsAndGetItDoesNothing) {
    SetPricingGroup(0);
    // Forget stores an empty entry, so FindProduct returns nothing instead of falling back to the
    // local store's own product. The other starter pack keeps its price, so the test also depends
    // on group 0 selling this one.
    purchases->Forget(ProductStrings::STARTER_PACK_A);
    SignalSpy buys(Get<IAPSignals>()->PurchaseStarterPack);
    StarterPackScreensView* pack = Open();
    ASSERT_NE(pack, nullptr);
    // Neither text can come from the fixture's price, which would give $5.00 and 10.00.
    EXPECT_EQ(pack->price->text(), "9.99");
    EXPECT_EQ(pack->fakeDiscountPrice->text(), "19.99");
    Tap(pack->buttonBase);
    EXPECT_EQ(buys.count(), 0u);
}

TEST_F(StarterPackScreensTest, TwoTapsWithinASecondOfRealTimeBuyOnce) {
    purchases->ScriptNextPurchase(PurchaseStatus::Cancelled);  // the pack stays open
    purchases->ScriptNextPurchase(PurchaseStatus::Cancelled);
    StarterPackScreensView* pack = Open();
    ASSERT_NE(pack, nullptr);
    SignalSpy buys(Get<IAPSignals>()->PurchaseStarterPack);
    Tap(pack->buttonBase);
    // At 60 frames a second this is half a second after the first tap, so the second is dropped.
    // The third comes about 1.02 s after the first but only about half a second after the dropped
    // one: a dropped tap doesn't start the wait again.
    Step(30);
    Tap(pack->buttonBase);
    EXPECT_EQ(buys.count(), 1u);
    Step(31);
    Tap(pack->buttonBase);
    EXPECT_EQ(buys.count(), 2u);
}

TEST_F(StarterPackScreensTest, ItsPurchaseClosesItAndTheBannerComesBackOnlyWithoutNoAdsAndOnline) {
    const struct {
        const char* name;
        bool noAds, offline, banner;
    } cases[] = {{"ads, online", false, false, true}, {"no-ads owned", true, false, false}, {"offline", false, true, false}};
    // No group is forced here, so the id is worked out from the group the player already has, to
    // match the product the open pack sells.
    const std::string id = ProductStrings::STARTER_PACK(Analytics::GetGroupForABTest("pricing"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Get<IIAPModel>()->SetNoAdsPurchased(c.noAds);
        // The offline case has to stay last, because GoOffline isn't undone within the loop. The
        // no-ads flag is written in every round, so the second case doesn't leak into this one.
        if (c.offline) {
            GoOffline();
        }
        ASSERT_NE(Open(), nullptr);
        Get<IAPSignals>()->OnProductPurchased.Dispatch(ProductStrings::NUKE);
        Step(2);
        ASSERT_NE(Pack(), nullptr) << "another product leaves it open";
        Get<IAPSignals>()->OnProductPurchased.Dispatch(id);
        Step(2);
        EXPECT_EQ(Pack(), nullptr);
        EXPECT_EQ(AdManager::IsBannerVisible(), c.banner);
    }
}

TEST_F(StarterPackScreensTest, WithTheStoreNotReadyEitherPackClosesInItsFrameAndTheGameRuns) {
    // Switched off only after SetUp, which itself requires an initialized store. OpenSync is used
    // because the fixture's Open steps extra frames, and the closing is expected within one.
    purchases->ready = false;
    ScreenSignalsExt::OpenSync(screens(), GameScreens::StarterPack);
    Step();
    EXPECT_EQ(Pack(), nullptr);
    ScreenSignalsExt::OpenSync(screens(), GameScreens::NoAdsPack);
    Step();
    EXPECT_EQ(ScreenObject(GameScreens::NoAdsPack), nullptr);
    // The no-ads pack stops time while open, so a pack that closes itself this early must leave no
    // pause hold behind.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(GamePause::holdCount(), 0u);
}

class NoAdsPackScreensTest : public OffersScreenTest {
protected:
    void SetUp() override {
        OffersScreenTest::SetUp();
        for (const char* id : {ProductStrings::NO_ADS_PACK_A, ProductStrings::NO_ADS_PACK_B}) {
            purchases->SetPrice(id, 2.99, "$2.99");
        }
    }
    NoAdsPackScreensView* Open() { return OpenScreen<NoAdsPackScreensView>(GameScreens::NoAdsPack); }
};

// With a comma as the device's separator the face price still reads 6.95, where the starter pack
// would show a comma. Its button has no one-second wait either: two taps in a row give two
// purchase signals.
TEST_F(NoAdsPackScreensTest, ItPricesInTheInvariantCultureAndCountsEveryTap) {
    dynamic_cast<LocalDevice&>(Sdk::device()).SetDecimalSeparator(',');
    for (const auto& [group, face] : {std::pair{1, "6.95"}, std::pair{0, "5.98"}}) {
        SCOPED_TRACE(group);
        SetPricingGroup(group);
        NoAdsPackScreensView* pack = Open();
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->priceText->text(), "$2.99");
        EXPECT_EQ(pack->facePriceText->text(), face);
        Close(GameScreens::NoAdsPack);
    }
    dynamic_cast<LocalDevice&>(Sdk::device()).SetDecimalSeparator('.');
    NoAdsPackScreensView* pack = Open();
    SignalSpy buys(Get<IAPSignals>()->PurchaseNoAdsPack);
    Tap(pack->getItButton);
    Tap(pack->getItButton);
    EXPECT_EQ(buys.count(), 2u);
}

// Three ways out are tried in turn: the no-thanks button, the pack's own purchase and displacement
// by another screen. Each must bring the time scale from 0 back to 1.
TEST_F(NoAdsPackScreensTest, TheGameStandsStillWhileItIsOpenWhateverClosesIt) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Tap(ScreenView<NoAdsPackScreensView>(GameScreens::NoAdsPack)->noThanksButton);
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::NoAdsPack), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    ASSERT_NE(Open(), nullptr);
    Get<IAPSignals>()->OnProductPurchased.Dispatch(
        ProductStrings::NO_ADS_PACK(Analytics::GetGroupForABTest("pricing")));
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::NoAdsPack), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Another screen takes its layer: the level-completed window.
    ASSERT_NE(Open(), nullptr);
    ScreenSignalsExt::Open(screens(), GameScreens::LevelCompleted);
    Step(5);
    EXPECT_EQ(ScreenObject(GameScreens::NoAdsPack), nullptr);
    EXPECT_NE(ScreenObject(GameScreens::LevelCompleted), nullptr);
    // The hold is checked by its key as well, since the time scale alone doesn't tell who is
    // holding the game.
    EXPECT_FALSE(GamePause::IsHeldBy(NoAdsPackScreensMediator::kPauseHold));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Close(GameScreens::LevelCompleted);
}

class OffersContainerTest : public OffersScreenTest {};

TEST_F(OffersContainerTest, TheLevelsContainerGoesWithTheLevelCompletedWindowAndTheHolderStays) {
    // Both screens come with the started level. Without these checks, a container that had never
    // opened would pass the null check below.
    ASSERT_NE(ScreenView<OffersContainerView>(GameScreens::OffersContainer), nullptr);
    ASSERT_NE(ScreenView<OfferButtonsHolderView>(GameScreens::OfferButtonsHolder), nullptr);
    ScreenSignalsExt::Open(screens(), GameScreens::LevelCompleted);
    Step(5);
    EXPECT_EQ(ScreenObject(GameScreens::OffersContainer), nullptr);
    EXPECT_NE(ScreenObject(GameScreens::OfferButtonsHolder), nullptr);
    Close(GameScreens::LevelCompleted);
}

TEST_F(OffersContainerTest, TheRestoreNotesExitClosesIt) {
    auto* note = OpenScreen<RestoreSuccessfulPopupScreensView>(GameScreens::RestoreSuccessfulPopup);
    ASSERT_NE(note, nullptr);
    ExpectGolden(GameScreens::RestoreSuccessfulPopup);
    Tap(note->exitButton);
    Step(2);
    EXPECT_EQ(ScreenObject(GameScreens::RestoreSuccessfulPopup), nullptr);
}

TEST_F(OffersContainerTest, ThePackScreensMatchTheirGoldens) {
    // The group is fixed so that the pictures don't vary with the player's assigned one. This
    // fixture sets no prices, so the packs show those of the local store.
    SetPricingGroup(0);
    ExpectGolden(GameScreens::OffersContainer);
    ASSERT_NE(OpenScreen<StarterPackScreensView>(GameScreens::StarterPack), nullptr);
    ExpectGolden(GameScreens::StarterPack);
    ASSERT_NE(OpenScreen<NoAdsPackScreensView>(GameScreens::NoAdsPack), nullptr);
    ExpectGolden(GameScreens::NoAdsPack);
}

}  // namespace
}  // namespace sv::test
