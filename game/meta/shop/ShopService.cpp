#include "game/meta/shop/ShopService.h"

namespace sv {

ShopPanelData ShopService::GetShopData() {
    ShopPanelData data;
    data.ShowRemoveAds = !iapModel->HasNoAdsPurchased();
    data.BucksCount = iapModel->GetBucks();
    data.VideoTicketCount = iapModel->GetVideoCouponCount();
    return data;
}

bool ShopService::TryPurchaseProductWithBucks(std::int64_t price, const ProductItem& item,
                                              const std::string& /*placement*/) {
    if (price < 0 || iapModel->GetBucks() < price) {
        return false;
    }
    // Paid and granted in one save point: a crash between the two loses neither.
    ISaveStore::Transaction transaction = saveStore->BeginTransaction();
    iapModel->AddBucks(-price);
    iapModel->Save();
    currencyService->ClaimProduct(item);
    transaction.Commit();
    return true;
}

}  // namespace sv
