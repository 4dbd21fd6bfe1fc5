#pragma once

#include <cstdint>
#include <string>

#include "game/data/meta/ProductItem.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/data/models/IIAPModel.h"
#include "game/meta/items/CurrencyService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Grants shop packs and timed claims and buys with bucks. Until the shop's design data is in,
// the panel shows the counters alone and no timed claim is due.
class ShopService : public Injectable {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<CurrencyService> currencyService{this};
    Inject<ISaveStore> saveStore{this};

    virtual ~ShopService() = default;

    virtual ShopPanelData GetShopData();
    // Refused when the balance is below the price; otherwise pays, saves and grants.
    virtual bool TryPurchaseProductWithBucks(std::int64_t price, const ProductItem& item,
                                             const std::string& placement);
    virtual bool TryClaimTimedProduct(const ProductItem& /*item*/,
                                      const std::string& /*placement*/) {
        return false;
    }
};

}  // namespace sv
