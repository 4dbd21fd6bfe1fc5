#pragma once

#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The one way a product item reaches the player. The store's consumables, the no-ads
// entitlement and chests go to the purchase model, which is saved; the player's wallet and
// equipment come with their services.
class CurrencyService : public Injectable {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};

    virtual ~CurrencyService() = default;

    virtual void ClaimProduct(const ProductItem& item);
    void ClaimProducts(const std::vector<ProductItem>& items) {
        for (const ProductItem& item : items) {
            ClaimProduct(item);
        }
    }
};

}  // namespace sv
