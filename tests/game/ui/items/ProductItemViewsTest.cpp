/*
 * Loads product cards from their prefabs, fills them through the asynchronous SetUp, and checks
 * what their images, labels and active flags show afterwards. The fixture registers the sprites,
 * the card templates and one known helmet before a test runs. Tests then put cards under the UI
 * root or build a reward area, and RunToEnd steps the engine until the returned task is done.
 * Expected sprites come from the same Resources by path, so the comparisons are between sprite
 * pointers. Card templates and the time scale are shared state: TearDown registers the templates
 * again, and the boost test sets the scale back itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/meta/ItemData.h"
#include "game/meta/equipment/EquipmentExtensions.h"
#include "game/meta/items/ProductItemExtensions.h"
#include "game/ui/items/InventoryIcon.h"
#include "game/ui/items/ProductItemDefaultView.h"
#include "game/ui/items/ProductItemOffer.h"
#include "game/ui/items/ProductItemPurchaseSuccess.h"
#include "game/ui/items/ProductItemTemplates.h"
#include "game/ui/items/ProductItemTimedChest.h"
#include "game/ui/items/ProductRewardAreaView.h"
#include "game/ui/items/ProductRewardScrollAreaView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/rendering/RenderingManifests.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/tasks/Async.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

// Both targets are empty unless given. For equipment the target carries the rarity as a number and
// the string target the item id.
ProductItem Item(ProductType type, std::int64_t amount, std::optional<std::int32_t> target = std::nullopt,
                 std::optional<std::string> stringTarget = std::nullopt) {
    ProductItem item;
    item.Type = type;
    item.Amount = amount;
    item.Target = target;
    item.StringTarget = std::move(stringTarget);
    return item;
}

// An empty rarity is a case of its own: the card then draws the Common background.
ProductItem Helmet(std::optional<std::int32_t> rarity) {
    return Item(ProductType::Equipment, 1, rarity, "helmet_ranger");
}

// Gives null for a path that does not load. Two nulls compare equal, so a matching pair alone does
// not prove that a picture was drawn.
std::shared_ptr<Sprite> SpriteAt(const std::string& path) {
    const auto* asset = Resources::Load<SpriteAsset>(path);
    return asset != nullptr ? asset->sprite : nullptr;
}

class ProductItemViewsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterSpriteManifest();
        RegisterProductItemTemplates();
        // The definition is what ties helmet_ranger to its slot icon. An id without one, such as
        // helmet_lost below, ends up with the type None.
        ItemData helmet;
        helmet.ItemId = "helmet_ranger";
        helmet.Type = EquipmentType::Helmet;
        EquipmentExtensions::UpdateDictionary({helmet});
    }
    void TearDown() override {
        RegisterProductItemTemplates();  // a test may have put its own card in place
        UITest::TearDown();
    }

    // TCard has to sit on the prefab's root object, because the result of GetComponent is
    // dereferenced as it is.
    template <class TCard>
    TCard& Card(const std::string& path) {
        GameObject* card = Object::Instantiate(Resources::Load<GameObject>(path), root);
        return *card->GetComponent<TCard>();
    }
    // Stops at completion or when the frames run out; 600 frames at 1/60 s are 10 s of engine
    // time. Result() throws what a failed task threw, so a broken set-up also ends the test here.
    template <class T>
    static T RunToEnd(const Task<T>& task, int frames = 600) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) {
            Engine::Step(1.0f / 60.0f);
        }
        return task.Result();
    }
    // A fixed area with `count` holders side by side.
    ProductRewardAreaView& FixedArea(int count) {
        RectTransform* area = MakeRect("Area", root, {1000, 300});
        auto& view = *area->gameObject()->AddComponent<ProductRewardAreaView>();
        for (int i = 0; i < count; ++i) {
            // The order of this list decides where cards go: item i of a SetUp call lands under
            // holders[i].
            view.holders.emplace_back(MakeRect("Holder" + std::to_string(i), area, {220, 280}));
        }
        return view;
    }
};

// The number is the rarity, 4 for Epic and 5 for Legendary. Of the three cases only the Legendary
// one swaps the picture for the one ending in _gold.
TEST_F(ProductItemViewsTest, AnEquipmentCardDrawsItsRarityItemAndSlot) {
    struct Case {
        std::optional<std::int32_t> rarity;
        const char* background;
        const char* picture;
    };
    const Case cases[] = {
        {std::nullopt, "Textures/Rarity/item_bg_Common", "Textures/Equipment/helmet_ranger"},
        {4, "Textures/Rarity/item_bg_Epic", "Textures/Equipment/helmet_ranger"},
        {5, "Textures/Rarity/item_bg_Legendary", "Textures/Equipment/helmet_ranger_gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        // A new card for every case, so a sprite left by the case before cannot satisfy the
        // checks.
        auto& card = Card<ProductItemPurchaseSuccess>("Prefabs/ProductItems/ProductItem_PurchaseSuccess");
        RunToEnd(card.SetUp(Helmet(c.rarity)));
        ASSERT_TRUE(card.inventoryIcon);
        EXPECT_TRUE(card.inventoryIcon->gameObject()->activeSelf());
        // The inventory icon stands in for the plain icon on an equipment card; only one of the
        // two is active.
        EXPECT_FALSE(card.icon->gameObject()->activeSelf());
        ASSERT_NE(SpriteAt(c.background), nullptr);
        EXPECT_EQ(card.inventoryIcon->itemBg->sprite(), SpriteAt(c.background));
        EXPECT_EQ(card.inventoryIcon->itemIcon->sprite(), SpriteAt(c.picture));
        EXPECT_EQ(card.inventoryIcon->itemType->sprite(), SpriteAt("Textures/Equipment/type_Helmet"));
    }
}

TEST_F(ProductItemViewsTest, SpritesThatDoNotLoadAreNamedAndLeaveTheirImagesAsTheyWere) {
    auto& card = Card<ProductItemOffer>("Prefabs/ProductItems/ProductItem_Offer");
    // A first set-up that works gives the background a sprite, so that "left as it was" can be
    // told from "never set".
    RunToEnd(card.SetUp(Helmet(3)));
    const auto background = card.inventoryIcon->itemBg->sprite();
    ASSERT_NE(background, nullptr);

    // Capturing starts after the good set-up, so the messages can only come from the second one.
    // There all three lookups miss: the background by rarity 9, the picture by id, and the slot
    // icon by the type None of an undefined item.
    LogCapture log;
    RunToEnd(card.SetUp(Item(ProductType::Equipment, 1, 9, "helmet_lost")));
    EXPECT_TRUE(log.sink().Contains(LogType::Error, "Failed to load Rarity Background 9"));
    EXPECT_TRUE(log.sink().Contains(LogType::Error, "Failed to load Item Icon helmet_lost"));
    EXPECT_TRUE(log.sink().Contains(LogType::Error, "Failed to load Item Type Icon None"));
    EXPECT_EQ(card.inventoryIcon->itemBg->sprite(), background);
}

TEST_F(ProductItemViewsTest, EachCardKindShowsItsIconAndAmount) {
    auto& plain = Card<ProductItemDefaultView>("Prefabs/ProductItems/ProductItem_Default");
    RunToEnd(plain.SetUp(Item(ProductType::Bucks, 100)));
    EXPECT_EQ(plain.amount->text(), "100");
    EXPECT_EQ(plain.icon->sprite(), SpriteAt("Textures/Products/Bucks"));
    // The same card is filled again, so the empty text also shows that the earlier "100" was
    // cleared.
    RunToEnd(plain.SetUp(Item(ProductType::RemoveAds, 1)));
    EXPECT_EQ(plain.amount->text(), "");
    EXPECT_EQ(plain.icon->sprite(), SpriteAt("Textures/Products/RemoveAds"));

    auto& offer = Card<ProductItemOffer>("Prefabs/ProductItems/ProductItem_Offer");
    RunToEnd(offer.SetUp(Item(ProductType::Chest, 2, 2, "Shop")));
    EXPECT_TRUE(offer.amountHolder->activeSelf()) << "two chests";
    EXPECT_TRUE(offer.icon->gameObject()->activeSelf());
    EXPECT_FALSE(offer.inventoryIcon->gameObject()->activeSelf());
    EXPECT_EQ(offer.icon->sprite(), SpriteAt("Textures/Products/Chest2"));
    EXPECT_EQ(offer.amount->text(), ProductItemExtensions::GetNamedProductAmount(Item(ProductType::Chest, 2, 2, "Shop")));
    // Going from two chests to one magnet on the same card proves that the amount holder, active a
    // moment ago, is switched off again.
    RunToEnd(offer.SetUp(Item(ProductType::Magnet, 1)));
    EXPECT_FALSE(offer.amountHolder->activeSelf()) << "one magnet";
}

// The boost shows what was added at once and the new amount 0.66 s into it, on unscaled time:
// the chest window plays it while the game stands still.
TEST_F(ProductItemViewsTest, ABoostShowsTheAddedAmountThenTheNewOneAndEndsWithItsClip) {
    auto& card = Card<ProductItemTimedChest>("Prefabs/ProductItems/ProductItem_TimedChest");
    RunToEnd(card.SetUp(Item(ProductType::Bucks, 100)));
    const std::string before = card.amount->text();
    // At scale 0 no scaled time passes, so the new amount can appear in the steps below only if
    // the card waits on unscaled time.
    Time::SetTimeScale(0.0f);
    const Task<> boost = card.BoostAnimation(Item(ProductType::Bucks, 150), 50);
    EXPECT_EQ(card.added->text(), "+50");
    EXPECT_TRUE(card.anim->IsPlaying(ProductItemTimedChest::BoostAnim));
    for (int i = 0; i < 36; ++i) {  // 0.6 s
        Engine::Step(1.0f / 60.0f);
    }
    EXPECT_EQ(card.amount->text(), before);
    // Six more frames make 42 in all, or 0.7 s, just past the change at 0.66 s; the 36 before
    // stopped at 0.6 s, just short of it.
    for (int i = 0; i < 6; ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    EXPECT_EQ(card.amount->text(), ProductItemExtensions::GetNamedProductAmount(Item(ProductType::Bucks, 150)));
    EXPECT_FALSE(boost.IsCompleted()) << "the one-second clip still runs";
    // Up to 30 frames more reach 72, or 1.2 s, enough for the one-second clip to end.
    RunToEnd(boost, 30);
    EXPECT_TRUE(boost.IsCompleted());
    Time::SetTimeScale(1.0f);

    // A card that goes mid-boost ends its wait with it.
    const Task<> cut = card.BoostAnimation(Item(ProductType::Bucks, 200), 50);
    // The card goes before a single frame of the boost has run. Without an end to its wait the
    // task would stay open, and whoever awaits it would hang.
    Object::Destroy(card.gameObject());
    for (int i = 0; i < 3; ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(cut.IsCompleted());
}

// A second SetUp reuses no holder: it hides the ones it has and adds new ones behind them. Indexes
// therefore keep growing, 0 to 2 from the first run and 3 to 5 from the second, and a card's
// holder is found by counting earlier runs too.
TEST_F(ProductItemViewsTest, AScrollAreaFilledTwiceWithThreeHoldsSixHoldersTheFirstThreeHidden) {
    RectTransform* area = MakeRect("Scroll", root, {1000, 300});
    auto& scroll = *area->gameObject()->AddComponent<ProductRewardScrollAreaView>();
    scroll.contentArea = MakeRect("Content", area, {1000, 300});
    RectTransform* holder = MakeRect("EmptyHolder", area, {220, 280});
    MakeRect("Slot", holder, {220, 280});
    // The template is inactive, yet the holders made from it must come out active, as the loop
    // over the six checks.
    holder->gameObject()->SetActive(false);
    scroll.emptyHolder = holder->gameObject();

    const std::vector<ProductItem> three{Item(ProductType::Bucks, 10), Item(ProductType::Nuke, 2),
                                         Item(ProductType::Magnet, 3)};
    EXPECT_EQ(RunToEnd(scroll.SetUp(three, ProductItemExtensions::PurchaseSuccess)).size(), 3u);
    const ProductItemViews second = RunToEnd(scroll.SetUp(three, ProductItemExtensions::PurchaseSuccess));
    ASSERT_EQ(second.size(), 3u);
    ASSERT_EQ(scroll.holders.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(scroll.GetItemHolder(i)->activeSelf(), i >= 3) << "holder " << i;
    }
    EXPECT_EQ(scroll.GetItemHolder(6), nullptr);
    // Each card stands under its holder's first child, and is the kind of its location.
    EXPECT_EQ(second[0]->transform()->parent()->parent(), scroll.GetItemHolder(3)->transform());
    EXPECT_NE(second[0]->gameObject()->GetComponent<ProductItemPurchaseSuccess>(), nullptr);

    // Without a child to hold the card, the holder's own child goes and the card takes its place.
    scroll.holderHasChild = false;
    // The location string picks the card kind: PurchaseSuccess gave its own card above,
    // "ShopOffer" gives the default one. Six holders exist by now, so the single new one has index
    // 6.
    const ProductItemViews third = RunToEnd(scroll.SetUp({Item(ProductType::Bucks, 1)}, "ShopOffer"));
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0]->transform()->parent(), scroll.GetItemHolder(6)->transform());
    EXPECT_NE(third[0]->gameObject()->GetComponent<ProductItemDefaultView>(), nullptr);
    // One frame lets the removal of the Slot child take effect; after it the card is the only
    // child left.
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(scroll.GetItemHolder(6)->transform()->childCount(), 1);
}

// A card that takes a frame to set up, and fails on the item of amount 13.
class SlowCard : public ProductItemView {
public:
    // Static, so one list records the order across all card instances. It keeps its entries until
    // a test clears it.
    static inline std::vector<std::string> events;
    Task<> SetUp(const ProductItem& item) override { return Run(item); }

private:
    // The item is taken by value because the coroutine is suspended at NextFrame, when a reference
    // to the caller's item might no longer be valid.
    Task<> Run(ProductItem item) {
        events.push_back("begin " + std::to_string(item.Amount));
        // The pause makes overlap visible: cards set up side by side would log "begin 1", "begin
        // 2" before the first "end".
        co_await Async::NextFrame();
        if (item.Amount == 13) {
            throw std::runtime_error("card 13 broke");
        }
        events.push_back("end " + std::to_string(item.Amount));
    }
};

TEST_F(ProductItemViewsTest, AFixedAreaSetsItsCardsUpOneAfterAnotherAndAFailingCardFailsIt) {
    // The "OfferWindow" location uses the default card, so replacing that template puts a SlowCard
    // in every holder. TearDown brings the real card back.
    Resources::ReplaceTemplateWith<RectTransform>("Prefabs/ProductItems/ProductItem_Default",
                                                  [](ObjectBuilder& t) { t.Add<SlowCard>(); });
    SlowCard::events.clear();
    ProductRewardAreaView& area = FixedArea(3);
    MakeRect("Old", area.holders[0].get(), {10, 10});  // an earlier card, replaced

    const ProductItemViews views =
        RunToEnd(area.SetUp({Item(ProductType::Bucks, 1), Item(ProductType::Bucks, 2)}, "OfferWindow"));
    EXPECT_EQ(SlowCard::events, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2"}));
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1]->transform()->parent(), area.holders[1]->transform());
    EXPECT_EQ(area.holders[0]->childCount(), 1) << "the earlier card went";

    SlowCard::events.clear();
    // The task is stepped by hand here, since RunToEnd would throw from Result() before the state
    // of the area could be checked.
    const Task<ProductItemViews> failing = area.SetUp(
        {Item(ProductType::Bucks, 4), Item(ProductType::Bucks, 13), Item(ProductType::Bucks, 5)}, "OfferWindow");
    for (int i = 0; i < 10 && !failing.IsCompleted(); ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    // Card 13 begins but never ends, and card 5 is not even begun, because the area awaits one
    // card before it starts the next.
    EXPECT_EQ(SlowCard::events, (std::vector<std::string>{"begin 4", "end 4", "begin 13"}));
    EXPECT_NE(area.holders[0]->GetComponentInChildren<SlowCard>(), nullptr) << "the first card stays";
    EXPECT_EQ(area.holders[2]->childCount(), 0) << "nothing after the failure";
}

}  // namespace
}  // namespace sv
