/*
 * Picks a pack's template, copies it under the area and readies the tile for use. The tile still
 * has to be filled with ShopPack::SetUp, as until then its index is 0 and a tap reports that.
 */
#include "game/ui/shop/ShopPackAreaView.h"

#include "game/ui/shop/ShopPack.h"
#include "game/ui/shop/ShopPackExtensions.h"

namespace sv {

ShopPack* ShopPackAreaView::InstantiateShopItem(TransactionType transaction, ProductType productType,
                                                std::function<void(int)> clickAction) {
    const std::string prefab = ShopPackExtensions::GetPackPrefab(transaction, productType);
    auto* pack = InstantiateTile<ShopPack>(ShopPackExtensions::GetShopPackPrefab(transaction, productType),
                                           ShopPackExtensions::kPackPath + prefab);
    if (pack == nullptr) {
        return nullptr;
    }
    pack->SetClickAction(std::move(clickAction));
    pack->Prefab = prefab;
    SetActive(true);
    return pack;
}

}  // namespace sv
