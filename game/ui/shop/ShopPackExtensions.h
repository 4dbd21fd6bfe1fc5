#pragma once

#include <string>

#include "game/data/enums/ProductType.h"
#include "game/data/enums/TransactionType.h"

namespace sv {

class GameObject;

// Which tile template a pack is drawn with.
class ShopPackExtensions {
public:
    static constexpr const char* kPackPath = "Prefabs/ShopPacks/";

    // "RemoveAd", "CurrencyPack_IAP", "CurrencyPack_Bucks", "FreePack" or "AdPack".
    static std::string GetPackPrefab(TransactionType transaction, ProductType productType);
    // The template under "Prefabs/ShopPacks/"; null when it is missing.
    static const GameObject* GetShopPackPrefab(TransactionType transaction, ProductType productType);
};

}  // namespace sv
