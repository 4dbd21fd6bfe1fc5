/*
 * Opens the purchase success pop-up with a list of bought items and counts how often
 * AfterPurchaseSuccess is dispatched. The rule under test is one dispatch for each pop-up,
 * whichever way it ends: by a claim, by an error while it is built, or by another screen taking
 * its layer. When a chest was bought, the dispatch waits until the chest screen has closed. A last
 * test compares the cards with stored pictures.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/signals/IAPSignals.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/items/ProductItemPurchaseSuccess.h"
#include "game/ui/universal/PurchaseSuccessTemplates.h"
#include "game/ui/universal/PurchaseSuccessWindow.h"
#include "game/ui/universal/TimedChestOpenWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/RenderingManifests.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

ProductItem Item(ProductType type, std::int64_t amount) {
    ProductItem item;
    item.Type = type;
    item.Amount = amount;
    return item;
}

// Serves both as an item on the pop-up and as an entry in the model's chest queue, which is keyed
// by the place given here.
const ProductItem kRareChest = ProductItem::Chest(TimedChestType::Rare, ChestOpenPlace::Shop);

class PurchaseSuccessTest : public ScreenTest {
protected:
    static constexpr const char* kChestScreen = "Screens/Universal/TimedChestOpen";

    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSpriteManifest();
        // The chest flow needs a chest screen to wait on: a bare one when the game has none.
        if (Resources::LoadObject(kChestScreen) == nullptr) {
            screen_templates::RegisterBareScreen<TimedChestOpenWindow>(UniversalScreens::ChestOpen);
            // Remembered so that TearDown removes the bare screen only if this fixture registered
            // it; a screen the game provides stays in place.
            registeredChestScreen_ = true;
        }
    }
    void TearDown() override {
        if (registeredChestScreen_) {
            Resources::Unregister(kChestScreen);
        }
        // Runs after every test, since registrations are not bound to a single one and the next
        // test needs both holders again.
        RegisterPurchaseSuccessTemplates();  // a test may have taken a holder away
        ScreenTest::TearDown();
    }

    template <class T>
    std::shared_ptr<T> Get() const {
        return ui->injectionBinder()->GetInstance<T>();
    }
    // Opens the pop-up with the items and lets its cards and button grow in.
    PurchaseSuccessWindow* Show(const std::vector<ProductItem>& items) {
        // The frames let the growing-in animation finish, as a test may tap the claim button
        // straight afterwards.
        Open(UniversalScreens::PurchaseSuccess, items);
        Frames(80);
        return ScreenView<PurchaseSuccessWindow>(UniversalScreens::PurchaseSuccess);
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test carries on and fails
    // at its own checks.
    static void Claim(PurchaseSuccessWindow& view) {
        ASSERT_TRUE(view.claimButton);
        UIDriver::Tap(*view.claimButton->gameObject());
    }

    bool registeredChestScreen_ = false;
};

TEST_F(PurchaseSuccessTest, AChestIsOpenedAfterTheClaimAndThePurchaseEndsOnlyOnceItsScreenClosed) {
    // The pop-up's item list only makes the cards; the chest to open is taken from this queue,
    // which is empty by the end of the test.
    Get<IIAPModel>()->AddToChestQueue(kRareChest);
    SignalSpy<> finished(Get<IAPSignals>()->AfterPurchaseSuccess);
    PurchaseSuccessWindow* view = Show({kRareChest, Item(ProductType::Bucks, 100)});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rewardArea->gameObject()->GetComponentsInChildren<ProductItemPurchaseSuccess>().size(), 2u);
    EXPECT_EQ(view->claimButtonContainer->localScale().x, 1.0f) << "the claim button has grown in";

    Claim(*view);
    Frames(5);
    EXPECT_EQ(ScreenObject(UniversalScreens::PurchaseSuccess), nullptr);
    EXPECT_NE(ScreenObject(UniversalScreens::ChestOpen), nullptr);
    EXPECT_EQ(finished.count(), 0u) << "not while the chest is shown";

    // Closing the chest screen is what releases the held-back dispatch.
    ScreenSignalsExt::Clear(screens(), UniversalScreens::ChestOpen);
    Frames(5);
    EXPECT_EQ(finished.count(), 1u);
    EXPECT_TRUE(Get<IIAPModel>()->ChestQueue()[ChestOpenPlace::Shop].empty());
    // Extra frames give a late second dispatch the time to show itself.
    Frames(30);
    EXPECT_EQ(finished.count(), 1u);
}

TEST_F(PurchaseSuccessTest, WithoutAChestThePurchaseEndsAtTheClaim) {
    SignalSpy<> finished(Get<IAPSignals>()->AfterPurchaseSuccess);
    PurchaseSuccessWindow* view = Show({Item(ProductType::Bucks, 100)});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(finished.count(), 0u);
    Claim(*view);
    // Checked before any frame is stepped: with no chest to wait for, the tap itself ends the
    // purchase and the pop-up goes in the frames after it.
    EXPECT_EQ(finished.count(), 1u);
    Frames(5);
    EXPECT_EQ(ScreenObject(UniversalScreens::PurchaseSuccess), nullptr);
    EXPECT_EQ(finished.count(), 1u);
}

TEST_F(PurchaseSuccessTest, WithoutAHolderThePopUpSaysSoClosesAndStillEndsThePurchase) {
    // The holder prefabs are numbered, and both go so that neither can stand in for the other.
    Resources::Unregister(fmt::format(PurchaseSuccessWindow::REWARD_HOLDER_PREFAB, 1));
    Resources::Unregister(fmt::format(PurchaseSuccessWindow::REWARD_HOLDER_PREFAB, 0));
    SignalSpy<> finished(Get<IAPSignals>()->AfterPurchaseSuccess);
    // Has to exist before Show, because the error is logged while the pop-up is being built.
    LogCapture log;
    Show({Item(ProductType::Nuke, 3)});
    EXPECT_TRUE(log->Contains(LogType::Error, "Couldn't Instantiate reward holder"));
    EXPECT_EQ(ScreenObject(UniversalScreens::PurchaseSuccess), nullptr);
    EXPECT_EQ(finished.count(), 1u);
}

// The splash of a return to the game shares the pop-up's layer: taking the layer ends the
// purchase as the claim would, once.
TEST_F(PurchaseSuccessTest, APopUpReplacedOrClearedEndsThePurchaseOnce) {
    SignalSpy<> finished(Get<IAPSignals>()->AfterPurchaseSuccess);
    ASSERT_NE(Show({Item(ProductType::Bucks, 100)}), nullptr);
    // Nobody taps claim here; losing its layer to the splash is what ends the purchase.
    Open(GameScreens::InterOpenSplash);
    Frames(5);
    EXPECT_EQ(ScreenObject(UniversalScreens::PurchaseSuccess), nullptr);
    EXPECT_EQ(finished.count(), 1u);
    ScreenSignalsExt::Clear(screens(), GameScreens::InterOpenSplash);
    Frames(5);
    EXPECT_EQ(finished.count(), 1u);

    PurchaseSuccessWindow* view = Show({Item(ProductType::Bucks, 5)});
    ASSERT_NE(view, nullptr);
    Claim(*view);
    // The claim has already dispatched, and the clear arrives before any frame lets the pop-up
    // close by itself. The spy counts across both pop-ups, so the splash made it 1 and this claim
    // makes it 2.
    ScreenSignalsExt::ClearAll(screens());
    Frames(5);
    EXPECT_EQ(finished.count(), 2u) << "a claim then a clear of every screen: one end";
}

TEST_F(PurchaseSuccessTest, TheCardsOfOneThreeAndEightItems) {
    struct Case {
        const char* name;
        std::vector<ProductItem> items;
    };
    // Equipment gets a number and a string target by hand, since Item leaves both unset.
    ProductItem helmet = Item(ProductType::Equipment, 1);
    helmet.Target = 5;
    helmet.StringTarget = "helmet_ranger";
    const std::vector<Case> cases{
        {"one_item", {Item(ProductType::Bucks, 100)}},
        {"three_items", {kRareChest, Item(ProductType::Bucks, 250), Item(ProductType::Nuke, 2)}},
        {"eight_items",
         {Item(ProductType::Bucks, 300), Item(ProductType::Nuke, 5), Item(ProductType::Plane, 10),
          Item(ProductType::VideoCoupon, 10), Item(ProductType::Magnet, 2), Item(ProductType::SupplyDrop, 1),
          kRareChest, helmet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseSuccessWindow* view = Show(c.items);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->rewardArea->gameObject()->GetComponentsInChildren<ProductItemPurchaseSuccess>().size(),
                  c.items.size());
        // The case name is passed with the screen to pick the picture, so renaming a case also
        // changes which picture it is compared with.
        ExpectGolden(UniversalScreens::PurchaseSuccess, c.name);
        // Clears the pop-up so that the next case starts without the cards of this one.
        ScreenSignalsExt::Clear(screens(), UniversalScreens::PurchaseSuccess);
        Frames(3);
    }
}

}  // namespace
}  // namespace sv::test
