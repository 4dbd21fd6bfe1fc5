#pragma once

namespace sv {

// The mini-shop pop-up "Screens/Universal/MiniShop" and its offer tiles under
// "Prefabs/SpecialOffer/MiniShop/".
void RegisterMiniShopTemplates();

}  // namespace sv
