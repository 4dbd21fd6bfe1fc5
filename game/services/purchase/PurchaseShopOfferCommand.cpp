#include "game/services/purchase/PurchaseShopOfferCommand.h"

#include "game/data/utils/ClampedCount.h"
#include "platform/engine/Debug.h"

namespace sv {

void PurchaseShopOfferCommand::Execute() {
    const std::string id = *productId;
    // An offer the design data does not know is never charged for.
    const std::optional<OfferData> offer = shopDataService->FindOffer(StringHash(id));
    if (!offer) {
        Debug::LogError("Purchase refused: no offer is sold as \"" + id + "\"");
        return;
    }
    Buy(id, [id, products = offer->Products, model = iapModel.get(), iap = iapSignals.get(),
             currency = currencyService.get()] {
        model->TrySetPurchased(StringHash(id));
        const auto received = Received({}, {});
        for (const ProductItem& product : products) {
            currency->ClaimProduct(product);
            received->currenciesReceived->emplace_back(
                std::string(Enum<ProductType>::Name(product.Type)),
                ClampedCount<std::int32_t>(product.Amount, "Purchased amount"));
        }
        // Bought before anyone hears of it: a listener that rebuilds a shop hides it at once.
        model->PurchasedOffers().push_back(id);
        model->SavePurchasedOffers();
        iap->OnProductPurchased.Dispatch(id);
        iap->OnProductPurchasedWithItems.Dispatch(id, received);
    });
}

}  // namespace sv
