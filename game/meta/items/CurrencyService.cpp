#include "game/meta/items/CurrencyService.h"

#include "game/data/utils/ClampedCount.h"

namespace sv {

void CurrencyService::ClaimProduct(const ProductItem& item) {
    // The consumables count in 32 bits, bucks in 64.
    const bool bucks = item.Type == ProductType::Bucks;
    const std::int32_t amount =
        bucks ? 0 : ClampedCount<std::int32_t>(item.Amount, "CurrencyService amount");
    switch (item.Type) {
        case ProductType::Nuke:
            iapModel->AddFreeNukes(amount, &modelSignals->OnFreeNukeConsumableChanged);
            break;
        case ProductType::Plane:
            iapModel->AddFreePlanes(amount, &modelSignals->OnFreePlaneConsumableChanged);
            break;
        case ProductType::AirSupport:
            iapModel->AddAirSupports(amount, &modelSignals->OnAirSupportConsumableChanged);
            break;
        case ProductType::Magnet:
            iapModel->AddMagnets(amount, &modelSignals->OnMagnetConsumableChanged);
            break;
        case ProductType::SupplyDrop:
            iapModel->AddSupplyDrops(amount, &modelSignals->OnSupplyDropConsumableChanged);
            break;
        case ProductType::VideoCoupon:
            iapModel->AddVideoCoupons(amount, &modelSignals->OnVideoCouponConsumableChanged);
            break;
        case ProductType::Bucks:
            iapModel->AddBucks(item.Amount, &modelSignals->OnBucksConsumableChanged);
            break;
        case ProductType::RemoveAds:
            iapModel->SetNoAdsPurchased(true);
            break;
        case ProductType::Chest:
            iapModel->AddToChestQueue(item);
            break;
        default:
            return;
    }
    iapModel->Save();
}

}  // namespace sv
