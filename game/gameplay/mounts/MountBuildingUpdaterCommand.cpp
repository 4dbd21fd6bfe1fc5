/*
 * Collects the mount buildings once at the start, then compares each one's purchase wallet with
 * its price on every update. A sale changes the building first and announces it afterwards, so
 * listeners read the new state.
 */
#include "game/gameplay/mounts/MountBuildingUpdaterCommand.h"

#include "game/gameplay/mounts/MountRiding.h"

namespace sv {

void MountBuildingUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    for (const auto& building : runtimeHqModel->AllHqBuildings()) {
        if (auto mountBuilding = MountRiding::AsMountBuilding(building)) {
            mountBuildings_.push_back(std::move(mountBuilding));
        }
    }
    if (mountBuildings_.empty()) {
        Remove();
    }
}

void MountBuildingUpdaterCommand::OnUpdate() {
    for (const auto& building : mountBuildings_) {
        // The presence flag stops a second sale while a mount is waiting. At a price of 50, a
        // wallet of 49 waits and one of 60 buys.
        if (!building->isMountPresent &&
            building->mountPurchaseCurrencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY) >=
                building->GetClampedMountPriceForCurrentBuildingLevel()) {
            CompletePurchase(building);
        }
    }
}

void MountBuildingUpdaterCommand::CompletePurchase(const std::shared_ptr<MountBuildingVo>& building) {
    CurrencyVo& wallet = building->mountPurchaseCurrencyVo;
    // The amount spent is the full balance, not the price: 60 held against 50 leaves 0.
    wallet.SpendCurrency(CurrencyType::DOG_TAG_GREY, wallet.GetCurrency(CurrencyType::DOG_TAG_GREY),
                         CurrencySource::NOT_SPECIFIED);
    building->isMountPresent = true;
    modelSignals->OnHqBuildingUpdated.Dispatch(building);
    mountSignals->OnMountPurchased.Dispatch();
}

}  // namespace sv
