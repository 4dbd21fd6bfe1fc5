/*
 * Looks the requested id up in the shop data, buys it, and lets the currency service grant the
 * pack's single product before the purchase is announced.
 */
#include "game/services/purchase/PurchaseShopPackCommand.h"

#include "game/data/utils/ClampedCount.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseShopPackCommand::Execute() {
    const std::string id = *productId;
    // A pack the design data does not know is never charged for.
    const std::optional<Product> found = shopDataService->FindProduct(StringHash(id));
    // Checked before Buy, so an unknown id neither reaches the store nor sets the in-progress
    // mark.
    if (!found) {
        Debug::LogError("Purchase refused: no shop pack is sold as \"" + id + "\"");
        return;
    }
    // Copied out, because the answer runs after this local lookup result is gone.
    const ProductItem product = found->Item();
    Buy(id, [id, product, iap = iapSignals.get(), currency = currencyService.get()] {
        currency->ClaimProduct(product);
        iap->OnProductPurchased.Dispatch(id);
        const auto received = Received({}, {});
        // Only the receipt's amount is narrowed to 32 bits; ClaimProduct above gets the product as
        // it stands.
        received->currenciesReceived->emplace_back(
            std::string(Enum<ProductType>::Name(product.Type)),
            ClampedCount<std::int32_t>(product.Amount, "Purchased amount"));
        iap->OnProductPurchasedWithItems.Dispatch(id, received);
    });
}

}  // namespace sv
