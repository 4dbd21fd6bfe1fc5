/*
 * Maps how a pack is paid for to a tile template and loads it.
 */
#include "game/ui/shop/ShopPackExtensions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace sv {

// The product matters only for IAP: RemoveAds gives "RemoveAd", other products "CurrencyPack_IAP".
// Transactions without a case, None among them, also get the store pack. The names must match
// those in RegisterShopPackTemplates.
std::string ShopPackExtensions::GetPackPrefab(TransactionType transaction, ProductType productType) {
    switch (transaction) {
        case TransactionType::IAP:
            return productType == ProductType::RemoveAds ? "RemoveAd" : "CurrencyPack_IAP";
        case TransactionType::Bucks:
            return "CurrencyPack_Bucks";
        case TransactionType::Free:
            return "FreePack";
        case TransactionType::RewardedAd:
            return "AdPack";
        default:
            return "CurrencyPack_IAP";
    }
}

const GameObject* ShopPackExtensions::GetShopPackPrefab(TransactionType transaction, ProductType productType) {
    return Resources::Load<GameObject>(kPackPath + GetPackPrefab(transaction, productType));
}

}  // namespace sv
