#include "game/services/purchase/PurchaseShopPackCommand.h"

#include "game/data/utils/ClampedCount.h"

namespace sv {

void PurchaseShopPackCommand::Execute() {
    const std::string id = *productId;
    Buy(id, [id, iap = iapSignals.get(), shop = shopDataService.get(),
             currency = currencyService.get()] {
        // A pack the design data does not know is paid for and grants nothing.
        const std::optional<ProductItem> product = shop->FindProduct(StringHash(id));
        if (!product) {
            return;
        }
        currency->ClaimProduct(*product);
        iap->OnProductPurchased.Dispatch(id);
        const auto received = Received({}, {});
        received->currenciesReceived->emplace_back(
            std::string(Enum<ProductType>::Name(product->Type)),
            ClampedCount<std::int32_t>(product->Amount, "Purchased amount"));
        iap->OnProductPurchasedWithItems.Dispatch(id, received);
    });
}

}  // namespace sv
