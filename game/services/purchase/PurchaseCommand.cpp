#include "game/services/purchase/PurchaseCommand.h"

#include "game/services/frontends/ServicesKit.h"

namespace sv {

int PurchaseCommand::PricingGroup() {
    return pricingGroupSource ? pricingGroupSource() : ServicesKit::GetGroupForABTest("pricing");
}

void PurchaseCommand::Buy(const std::string& productId, std::function<void()> onSuccess) const {
    iapModel->SetLastPurchaseInProgress(true);
    iapSignals->OnBuyProduct.Dispatch(
        productId, [model = iapModel.get(), onSuccess = std::move(onSuccess)](bool success,
                                                                              const StoreProduct&) {
            if (success) {
                onSuccess();
            }
            model->SetLastPurchaseInProgress(false);
        });
}

std::shared_ptr<InAppPurchasedReceivedItemContainer> PurchaseCommand::Received(Pairs currencies,
                                                                               Pairs items) {
    auto container = std::make_shared<InAppPurchasedReceivedItemContainer>();
    container->currenciesReceived.emplace(currencies.begin(), currencies.end());
    container->itemsReceived.emplace(items.begin(), items.end());
    return container;
}

}  // namespace sv
