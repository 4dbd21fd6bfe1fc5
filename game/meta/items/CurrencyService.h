#pragma once

#include <cstdint>
#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/meta/equipment/EquipmentService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The one way a product item reaches the player: counters and entitlements go to the purchase
// model, chests to its claim queue, equipment to the inventory. Every claim ends with one save
// of the purchase model's counters, also when it granted nothing.
class CurrencyService : public Injectable {
public:
    // More chests or items than this in one grant is a broken item, not a reward.
    static constexpr std::int64_t kMaxItemsPerGrant = 1000;

    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IGlobalModel> globalModel{this};
    Inject<EquipmentService> equipmentService{this};

    virtual ~CurrencyService() = default;

    virtual void ClaimProduct(const ProductItem& item);
    void ClaimProducts(const std::vector<ProductItem>& items) {
        for (const ProductItem& item : items) {
            ClaimProduct(item);
        }
    }

private:
    void Grant(const ProductItem& item);
    void GrantEquipment(const ProductItem& item);
};

}  // namespace sv
