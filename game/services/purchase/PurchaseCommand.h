#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "framework/command/MVCCommand.h"
#include "game/services/frontends/InAppPurchasedReceivedItemContainer.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/IAPSignals.h"

namespace sv {

// Base of the commands that buy one store product with real money: they mark a purchase as
// under way and ask the purchase layer for the product; the answer comes later, once. The
// command ends with its request; the answer keeps what it needs itself.
class PurchaseCommand : public MVCCommand<> {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};

    // The "pricing" A/B group that picks between a product's two prices.
    static int PricingGroup();
    // Tests fix the group; null goes back to the services kit's.
    static inline std::function<int()> pricingGroupSource;

protected:
    // `onSuccess` runs only when the purchase succeeds; the under-way flag clears either way.
    void Buy(const std::string& productId, std::function<void()> onSuccess) const;

    using Pairs = std::initializer_list<std::pair<std::string, std::int32_t>>;
    static std::shared_ptr<InAppPurchasedReceivedItemContainer> Received(Pairs currencies,
                                                                         Pairs items);
};

}  // namespace sv
