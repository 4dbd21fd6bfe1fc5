/*
 * Builds the product item cards in code and registers a builder for each under its prefab path.
 * The builders share small helpers that add the picture, the inventory icon and the label, and
 * store them in the card's references. Those references are what the cards' SetUp later fills, so
 * pictures and labels start out empty here.
 */
#include "game/ui/items/ProductItemTemplates.h"

#include <memory>

#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/items/InventoryIcon.h"
#include "game/ui/items/ProductItemDefaultView.h"
#include "game/ui/items/ProductItemOffer.h"
#include "game/ui/items/ProductItemPurchaseSuccess.h"
#include "game/ui/items/ProductItemTimedChest.h"
#include "platform/engine/animation/Animation.h"

namespace sv {
namespace {

using namespace screen_templates;

constexpr const char* kPath = "Prefabs/ProductItems/";
constexpr float kCardWidth = 220.0f;
constexpr float kCardHeight = 280.0f;
constexpr float kIconSide = 170.0f;

// Cards fill their holder: a holder's size sets theirs.
void CardRoot(const ObjectBuilder& t) {
    // The cast is unchecked: it holds because the templates are registered with RectTransform as
    // the root's transform.
    auto& rect = *static_cast<RectTransform*>(t.transform());
    // With both anchors on one point the size delta is the card's size itself, 220 by 280.
    rect.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rect.SetSizeDelta(Vector2(kCardWidth, kCardHeight));
}

Image& CardIcon(const ObjectBuilder& t) {
    // The offset is -170 / 2 - 10 = -95 from the top edge, which leaves a gap of 10 above the icon
    // when its pivot is centred.
    return Picture(Widget(t, "Icon", {{0.5f, 1.0f}, {0.0f, -kIconSide / 2.0f - 10.0f}, {kIconSide, kIconSide}}), "");
}

Text& CardAmount(const ObjectBuilder& t) {
    return Label(Widget(t, "Amount", {{0.5f, 0.0f}, {0.0f, 45.0f}, {kCardWidth, 80.0f}}), "", 30.0f);
}

// Leaves the object's own size and anchors alone, so it also suits a slot that is already placed;
// IconCard sizes the root first.
template <class TCard>
TCard& IconCardOn(const ObjectBuilder& t) {
    auto& card = t.Add<TCard>();
    card.icon = &CardIcon(t);
    card.inventoryIcon = &BuildInventoryIcon(t, kIconSide);
    card.amount = &CardAmount(t);
    return card;
}

template <class TCard>
TCard& IconCard(ObjectBuilder& t) {
    CardRoot(t);
    return IconCardOn<TCard>(t);
}

// Only the name and length are set; the length matters because the boost task waits for it.
std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

void BuildDefault(ObjectBuilder& t) {
    CardRoot(t);
    auto& card = t.Add<ProductItemDefaultView>();
    card.icon = &CardIcon(t);
    card.amount = &CardAmount(t);
}

void BuildOffer(ObjectBuilder& t) {
    CardRoot(t);
    BuildOfferCard(t);
}

void BuildTimedChest(ObjectBuilder& t) {
    auto& card = IconCard<ProductItemTimedChest>(t);
    card.added = &Label(Widget(t, "Added", {{0.5f, 1.0f}, {0.0f, 20.0f}, {kCardWidth, 60.0f}}), "", 34.0f);
    auto& anim = t.Add<Animation>();
    // Clips start only when the card's own methods play them, not when the card appears.
    anim.playAutomatically = false;
    // Registered under the card's own constants, the same names it later passes to Play and
    // GetClip.
    anim.AddClip(Clip(ProductItemTimedChest::BoostAnim, 1.0f), ProductItemTimedChest::BoostAnim);
    anim.AddClip(Clip(ProductItemTimedChest::SelectAnim, 0.15f), ProductItemTimedChest::SelectAnim);
    anim.AddClip(Clip(ProductItemTimedChest::UnselectAnim, 0.15f), ProductItemTimedChest::UnselectAnim);
    card.anim = &anim;
}

}  // namespace

// With a side of 170 the icon takes the same place as the plain one, which works because
// ShowProductItem shows at most one of the two.
InventoryIcon& BuildInventoryIcon(const ObjectBuilder& card, float side) {
    const ObjectBuilder root = Widget(card, "InventoryIcon", {{0.5f, 1.0f}, {0.0f, -side / 2.0f - 10.0f}, {side, side}});
    auto& icon = root.Add<InventoryIcon>();
    icon.itemBg = &Picture(Widget(root, "ItemBg", {{0.5f, 0.5f}, {}, {side, side}}), "");
    icon.itemIcon = &Picture(Widget(root, "ItemIcon", {{0.5f, 0.5f}, {}, {side * 0.8f, side * 0.8f}}), "");
    // For a side of 170 the badge is 51 wide and its centre lies 25.5 in from the lower left
    // corner, so it sits flush in that corner.
    icon.itemType = &Picture(Widget(root, "ItemType", {{0.0f, 0.0f}, {side * 0.15f, side * 0.15f}, {side * 0.3f, side * 0.3f}}), "");
    root.object()->SetActive(false);
    return icon;
}

ProductItemOffer& BuildOfferCard(const ObjectBuilder& t) {
    auto& card = IconCardOn<ProductItemOffer>(t);
    const ObjectBuilder badge = Widget(t, "AmountHolder", {{1.0f, 1.0f}, {-30.0f, -30.0f}, {56.0f, 56.0f}});
    Picture(badge, kStar);
    card.amountHolder = badge.object();
    return card;
}

void RegisterProductItemTemplates() {
    Resources::RegisterTemplateWith<RectTransform>(std::string(kPath) + "ProductItem_Default", BuildDefault);
    Resources::RegisterTemplateWith<RectTransform>(std::string(kPath) + "ProductItem_Offer", BuildOffer);
    Resources::RegisterTemplateWith<RectTransform>(std::string(kPath) + "ProductItem_PurchaseSuccess",
                                                   [](ObjectBuilder& t) { IconCard<ProductItemPurchaseSuccess>(t); });
    Resources::RegisterTemplateWith<RectTransform>(std::string(kPath) + "ProductItem_TimedChest", BuildTimedChest);
}

}  // namespace sv
