#include "game/services/purchase/PurchaseShopOfferCommand.h"

#include "game/data/utils/ClampedCount.h"

namespace sv {

void PurchaseShopOfferCommand::Execute() {
    const std::string id = *productId;
    Buy(id, [id, model = iapModel.get(), iap = iapSignals.get(), shop = shopDataService.get(),
             currency = currencyService.get()] {
        const std::optional<std::vector<ProductItem>> products = shop->FindOffer(StringHash(id));
        if (!products) {
            return;
        }
        model->TrySetPurchased(StringHash(id));
        const auto received = Received({}, {});
        for (const ProductItem& product : *products) {
            currency->ClaimProduct(product);
            received->currenciesReceived->emplace_back(
                std::string(Enum<ProductType>::Name(product.Type)),
                ClampedCount<std::int32_t>(product.Amount, "Purchased amount"));
        }
        iap->OnProductPurchased.Dispatch(id);
        iap->OnProductPurchasedWithItems.Dispatch(id, received);
        model->PurchasedOffers().push_back(id);
        model->SavePurchasedOffers();
    });
}

}  // namespace sv
