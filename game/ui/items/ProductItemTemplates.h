#pragma once

namespace sv {

class ObjectBuilder;
class InventoryIcon;
class ProductItemOffer;

// Registers the product item cards under "Prefabs/ProductItems/": ProductItem_Default,
// ProductItem_Offer, ProductItem_PurchaseSuccess and ProductItem_TimedChest.
void RegisterProductItemTemplates();

// The inventory icon of equipment cards: rarity background, item picture and slot badge, all
// hidden until an equipment item shows.
InventoryIcon& BuildInventoryIcon(const ObjectBuilder& card, float side);

// An offer card on an object already placed (an offer tile's item slot).
ProductItemOffer& BuildOfferCard(const ObjectBuilder& card);

}  // namespace sv
