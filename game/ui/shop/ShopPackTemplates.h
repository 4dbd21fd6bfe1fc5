#pragma once

namespace sv {

// The shop's tiles: the packs under "Prefabs/ShopPacks/" (RemoveAd, CurrencyPack_IAP,
// CurrencyPack_Bucks, FreePack, AdPack) and the shop's special offers under
// "Prefabs/SpecialOffer/Shop/".
void RegisterShopPackTemplates();

}  // namespace sv
