/*
 * Builds the shop's pack and offer tiles in code and registers them as templates under the paths
 * the tile areas load from. The pack builders start from PackTile, and the two claim tiles add
 * TimedPack on top; the offers share BuildOffer and differ in title and slot count. Builders also
 * wire widgets into the tile's behaviours, and a field left null tells ShopPack to skip that part.
 * Registration has to come before an area asks for a tile, or the load finds no template.
 */
#include "game/ui/shop/ShopPackTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/core/AdBtnView.h"
#include "game/ui/core/TempABSetVideoCouponContentText.h"
#include "game/ui/items/ProductItemTemplates.h"
#include "game/ui/shop/AlertView.h"
#include "game/ui/shop/ShopOfferAreaView.h"
#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopPackExtensions.h"
#include "game/ui/shop/ShopPackRefreshView.h"
#include "game/ui/shop/ShopPackUsesView.h"
#include "game/ui/shop/ShopOfferView.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"

namespace sv {
namespace {

using namespace screen_templates;

// The tile's frame and the alert's width both come from this, so an alert spans the whole tile.
constexpr Vector2 kTileSize{300.0f, 250.0f};

// The text a label shows in a plainer face when the main one lacks a price's glyphs.
TextFallback& Fallback(const ObjectBuilder& parent, Text& main, const Box& box) {
    const ObjectBuilder root = Widget(parent, "Fallback", box);
    auto& fallback = root.Add<TextFallback>();
    fallback.mainText = &main;
    fallback.text = &Label(Widget(root, "Text", {{0.5f, 0.5f}, {}, box.size}), "", 36.0f);
    // Hidden at first, so the main label is the one seen until ShowPrice tries the fallback.
    root.object()->SetActive(false);
    return fallback;
}

AlertView& Alert(const ObjectBuilder& tile) {
    const ObjectBuilder root = Widget(tile, "Alert", {{0.5f, 0.5f}, {}, {kTileSize.x, 70.0f}});
    Picture(root, kPanelDark);
    auto& alert = root.Add<AlertView>();
    alert.alertText = &Label(Widget(root, "Text", {{0.5f, 0.5f}, {}, {kTileSize.x, 70.0f}}), "", 30.0f);
    // Starts hidden to agree with AlertView::IsActive, which starts false.
    root.object()->SetActive(false);
    return alert;
}

// The frame every pack shares: background, icon, amount and the button with the price.
ShopPack& PackTile(ObjectBuilder& t, std::string_view buttonSprite) {
    Place(t, {{0.5f, 0.5f}, {}, kTileSize});
    Picture(t, kPanel);
    auto& pack = t.Add<ShopPack>();
    pack.icon = &Picture(Widget(t, "Icon", {{0.5f, 1.0f}, {0.0f, -60.0f}, {100.0f, 100.0f}}), "");
    pack.amount = &Label(Widget(t, "Amount", {{0.5f, 1.0f}, {0.0f, -135.0f}, {280.0f, 40.0f}}), "", 36.0f);
    pack.actionButton = &LabelledButton<ButtonBase>(t, "Button", {{0.5f, 0.0f}, {0.0f, 45.0f}, {260.0f, 70.0f}},
                                                    buttonSprite, "", 34.0f);
    // The price is the button's own text, found by the child name "Label"; renaming that child
    // breaks this lookup.
    pack.price = pack.actionButton->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    return pack;
}

void BuildRemoveAd(ObjectBuilder& t) {
    ShopPack& pack = PackTile(t, kButtonGreen);
    // With no amount field, ShopPack::SetUp cannot write a number over the heading set on the next
    // line.
    pack.amount = nullptr;
    t.Find("Amount").object()->GetComponent<Text>()->SetText("REMOVE ADS");
    // The same box as the button, so the fallback price appears where the label was.
    pack.fallbackText = &Fallback(t, *pack.price, {{0.5f, 0.0f}, {0.0f, 45.0f}, {260.0f, 70.0f}});
}

void BuildStorePack(ObjectBuilder& t) {
    ShopPack& pack = PackTile(t, kButtonGreen);
    pack.fallbackText = &Fallback(t, *pack.price, {{0.5f, 0.0f}, {0.0f, 45.0f}, {260.0f, 70.0f}});
    const ObjectBuilder coupons = Widget(t, "CouponContent", {{0.5f, 1.0f}, {0.0f, -170.0f}, {280.0f, 40.0f}});
    Label(coupons, "", 26.0f);
    coupons.Add<TempABSetVideoCouponContentText>();
    // One template serves coupons and other store products, so SetUp decides on each fill whether
    // this shows.
    coupons.object()->SetActive(false);
    pack.couponContent = coupons.object();
}

void BuildBucksPack(ObjectBuilder& t) {
    ShopPack& pack = PackTile(t, kButtonYellow);
    // The only pack built with an alert; on the others ShopPack::ShowAlert does nothing.
    pack.alertView = &Alert(t);
}

// A timed claim: the claim face while the window is open, the countdown until it reopens, and
// the uses left.
ShopPack& TimedPack(ObjectBuilder& t) {
    ShopPack& pack = PackTile(t, kButtonYellow);
    pack.price = nullptr;  // a claim has no price: its faces say when it can be had
    auto& refresh = t.Add<ShopPackRefreshView>();
    auto& uses = t.Add<ShopPackUsesView>();
    // ShopPackRefreshView::Awake looks this up again on its own object, so both behaviours must
    // stay on the tile's root.
    refresh.usesView = &uses;
    pack.RefreshView = &refresh;
    pack.UsesView = &uses;
    const ObjectBuilder button(*pack.actionButton->gameObject());
    // The claim and wait faces share one size and place on the button, and
    // ShopPackRefreshView::SetUp turns on exactly one of them.
    const ObjectBuilder active = Widget(button, "Claim", {{0.5f, 0.5f}, {}, {260.0f, 70.0f}});
    Label(active, "CLAIM", 34.0f);
    refresh.activeButton = active.object();
    const ObjectBuilder inactive = Widget(button, "Wait", {{0.5f, 0.5f}, {}, {260.0f, 70.0f}});
    Picture(inactive, kButtonGrey);
    refresh.refreshTime = &Label(Widget(inactive, "Time", {{0.5f, 0.5f}, {}, {260.0f, 70.0f}}), "", 32.0f);
    inactive.object()->SetActive(false);
    refresh.inactiveButton = inactive.object();
    uses.uses = &Label(Widget(t, "Uses", {{0.5f, 1.0f}, {0.0f, -172.0f}, {280.0f, 30.0f}}), "", 24.0f);
    return pack;
}

// Wraps TimedPack because RegisterPack takes a builder that returns nothing.
void BuildFreePack(ObjectBuilder& t) {
    TimedPack(t);
}

void BuildAdPack(ObjectBuilder& t) {
    ShopPack& pack = TimedPack(t);
    const ObjectBuilder button(*pack.actionButton->gameObject());
    auto& ad = button.Add<AdBtnView>();
    const ObjectBuilder watch = Widget(button, "WatchAd", {{0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 44.0f}});
    Picture(watch, kArrow);
    // Takes the same spot as the watch icon, so it starts hidden to keep the two from overlapping.
    const ObjectBuilder skip = Widget(button, "SkipIt", {{0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 44.0f}});
    Picture(skip, kCoupon);
    skip.object()->SetActive(false);
    ad.watchAd = watch.object();
    ad.skipIt = skip.object();
    // UsesView is set by TimedPack, which therefore has to run first.
    pack.UsesView->adBtnView = &ad;
}

// An offer tile: a title, `slots` item cards in a row with a reward line under each, and the
// purchase button with the store's price.
void BuildOffer(ObjectBuilder& t, const std::string& title, int slots) {
    Place(t, {{0.5f, 0.5f}, {}, {480.0f, 400.0f}});
    Picture(t, kPanel);
    auto& offer = t.Add<SpecialOfferView>();
    t.Add<SpecialOfferWithItemsView>();
    Label(Widget(t, "Title", {{0.5f, 1.0f}, {0.0f, -35.0f}, {460.0f, 60.0f}}), title, 36.0f);
    // Four slots are 115 wide with centres at -172.5, -57.5, 57.5 and 172.5, and cards at half
    // scale. Two slots are 230 wide at -115 and 115, at full scale. A single slot is 460 wide at
    // 0, where the cap keeps the card from doubling in size.
    const float slotWidth = 460.0f / static_cast<float>(slots);
    for (int i = 0; i < slots; ++i) {
        const float x = -230.0f + slotWidth * (static_cast<float>(i) + 0.5f);
        const ObjectBuilder slot = Widget(t, "Item" + std::to_string(i), {{0.5f, 0.5f}, {x, 30.0f}, {slotWidth, 200.0f}});
        // Narrow slots hold a smaller card.
        const float scale = std::min(1.0f, slotWidth / 230.0f);
        slot.transform()->SetLocalScale(Vector3(scale, scale, 1.0f));
        offer.items.emplace_back(&BuildOfferCard(slot));
        const ObjectBuilder line = Widget(t, "Reward" + std::to_string(i), {{0.5f, 0.0f}, {x, 110.0f}, {slotWidth, 40.0f}});
        auto& reward = line.Add<ProductLocalizedRewardText>();
        reward.text = &Label(line, "", 22.0f);
        // Card and reward line are added in the same pass, so index i means the same product in
        // both lists.
        offer.productList.emplace_back(&reward);
    }
    offer.purchaseButton = &LabelledButton<ButtonBase>(t, "Buy", {{0.5f, 0.0f}, {0.0f, 45.0f}, {300.0f, 70.0f}},
                                                       kButtonGreen, "", 34.0f);
    offer.price = offer.purchaseButton->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    offer.fallbackText = &Fallback(t, *offer.price, {{0.5f, 0.0f}, {0.0f, 45.0f}, {300.0f, 70.0f}});
}

// The name has to be one that GetPackPrefab returns, as that is how the tile is looked up.
void RegisterPack(const char* name, void (*build)(ObjectBuilder&)) {
    Resources::RegisterTemplateWith<RectTransform>(std::string(ShopPackExtensions::kPackPath) + name, build);
}

void RegisterOffer(const std::string& prefab, const std::string& title, int slots) {
    RegisterSpecialOfferTemplate(ShopOfferAreaView::OfferArea::Shop, prefab, title, slots);
}

}  // namespace

// Builds the path from the same constant and area name as InstantiateSpecialOfferItem, so the two
// agree. The builder keeps its own copies of the title and slot count and does not depend on the
// caller's strings.
void RegisterSpecialOfferTemplate(ShopOfferAreaView::OfferArea area, const std::string& prefab,
                                  const std::string& title, int slots) {
    Resources::RegisterTemplateWith<RectTransform>(
        std::string(ShopOfferAreaView::OfferPath) + "/" + ShopOfferAreaView::OfferAreaName(area) +
            "/" + prefab,
        [title, slots](ObjectBuilder& t) { BuildOffer(t, title, slots); });
}

void RegisterShopPackTemplates() {
    RegisterPack("RemoveAd", BuildRemoveAd);
    RegisterPack("CurrencyPack_IAP", BuildStorePack);
    RegisterPack("CurrencyPack_Bucks", BuildBucksPack);
    RegisterPack("FreePack", BuildFreePack);
    RegisterPack("AdPack", BuildAdPack);
    // The last number is the slot count, and so the most products the tile can show: a fifth
    // product in this offer would be left out.
    RegisterOffer("StarterPackOffer", "STARTER PACK", 4);
    RegisterOffer("CombinedOffer", "COMBINED OFFER", 2);
    RegisterOffer("StorageBoostOffer", "STORAGE BOOST", 1);
    RegisterOffer("ExtraTagOffer", "EXTRA TAGS", 1);
}

}  // namespace sv
