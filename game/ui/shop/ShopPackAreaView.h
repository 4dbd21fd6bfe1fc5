#pragma once

#include <functional>
#include <vector>

#include "game/data/enums/ProductType.h"
#include "game/data/enums/TransactionType.h"
#include "game/ui/shop/ShopAreaView.h"

namespace sv {

class ShopPack;

struct CurrencyPackTransaction {
    ProductType Type = ProductType::None;
    TransactionType Transaction = TransactionType::None;
};

// The pack tiles' area.
class ShopPackAreaView : public ShopAreaView {
public:
    std::vector<CurrencyPackTransaction> areaCurrency;
    int cap = -1;

    // A tile of the pack's template under the area, its taps going to `clickAction`; null
    // when the template is missing.
    ShopPack* InstantiateShopItem(TransactionType transaction, ProductType productType,
                                  std::function<void(int)> clickAction);
};

}  // namespace sv
