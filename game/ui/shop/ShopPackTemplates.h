#pragma once

#include <string>

#include "game/ui/shop/ShopOfferAreaView.h"

namespace sv {

// The shop's tiles: the packs under "Prefabs/ShopPacks/" (RemoveAd, CurrencyPack_IAP,
// CurrencyPack_Bucks, FreePack, AdPack) and the shop's special offers under
// "Prefabs/SpecialOffer/Shop/".
void RegisterShopPackTemplates();

// An offer tile of a window's area under "Prefabs/SpecialOffer/<area>/<prefab>": a title and
// `slots` item cards with their reward lines.
void RegisterSpecialOfferTemplate(ShopOfferAreaView::OfferArea area, const std::string& prefab,
                                  const std::string& title, int slots);

}  // namespace sv
