/*
 * Turns a product id and a grant callback into one guarded store request. Buy sets the model's
 * in-progress mark and dispatches OnBuyProduct; the answer runs the grant, then clears the mark.
 * Derived commands build the receipt they announce with Received.
 */
#include "game/services/purchase/PurchaseCommand.h"

#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/Debug.h"

namespace sv {

int PurchaseCommand::PricingGroup() {
    return pricingGroupSource ? pricingGroupSource() : ServicesKit::GetGroupForABTest("pricing");
}

void PurchaseCommand::Buy(const std::string& productId, std::function<void()> onSuccess) const {
    // One purchase at a time: a second answer would otherwise end the first one's mark.
    if (iapModel->IsLastPurchaseInProgress()) {
        Debug::LogError("Purchase refused: another purchase is in progress (" + productId + ")");
        return;
    }
    // Set before the dispatch: if the answer came during Dispatch, setting the mark afterwards
    // would leave it standing and block later purchases.
    iapModel->SetLastPurchaseInProgress(true);
    iapSignals->OnBuyProduct.Dispatch(
        productId, [model = iapModel.get(), onSuccess = std::move(onSuccess)](bool success,
                                                                              const StoreProduct&) {
            if (success) {
                onSuccess();
            }
            // Cleared after the grant, so a Buy called from inside onSuccess is still refused.
            model->SetLastPurchaseInProgress(false);
        });
}

std::shared_ptr<InAppPurchasedReceivedItemContainer> PurchaseCommand::Received(Pairs currencies,
                                                                               Pairs items) {
    auto container = std::make_shared<InAppPurchasedReceivedItemContainer>();
    // emplace creates both lists even from empty pairs, so callers can append to them at once.
    container->currenciesReceived.emplace(currencies.begin(), currencies.end());
    container->itemsReceived.emplace(items.begin(), items.end());
    return container;
}

}  // namespace sv
