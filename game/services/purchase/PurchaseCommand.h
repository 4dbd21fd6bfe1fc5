#pragma once

#include <functional>
#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/IAPSignals.h"
#include "game/services/purchase/PurchaseGrants.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Base of the commands that buy one store product with real money: they mark a purchase as
// under way and ask the purchase layer for the product; the answer comes later, once. The
// command ends with its request; the answer keeps what it needs itself.
class PurchaseCommand : public MVCCommand<> {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<ISaveStore> saveStore{this};

    // The "pricing" A/B group that picks between a product's two prices.
    static int PricingGroup();
    // Tests fix the group; null goes back to the services kit's.
    static inline std::function<int()> pricingGroupSource;

protected:
    // The grants over the model and signals every purchase holds; commands add their own.
    PurchaseGrants Grants() const;
    // `grant` is kept, through the purchase ledger, only when the purchase succeeds; the
    // under-way mark clears either way.
    void Buy(const std::string& productId, PurchaseGrant grant) const;
};

}  // namespace sv
