/*
 * Declares the mount counterpart of the remaining-count labels: it holds a mount building and text
 * entries, and gives BuildingWalletVisual its building, wallet and redraw step.
 */
#pragma once

#include <vector>

#include "game/entities/buildings/BuildingWalletVisual.h"
#include "game/entities/buildings/CurrencyToTextMap.h"
#include "game/entities/buildings/MountHqBuildingMono.h"

namespace sv {

// The label with the grey tags still missing for the mount.
class MountBuildingPurchaseRemainingItemCount : public BuildingWalletVisual {
public:
    MountBuildingPurchaseRemainingItemCount() = default;
    // Copies only the base and the members named here; a field left out would start at its default
    // in a copy.
    MountBuildingPurchaseRemainingItemCount(const MountBuildingPurchaseRemainingItemCount& other)
        : BuildingWalletVisual(other),
          mountHqBuildingMono(other.mountHqBuildingMono),
          currencyToTextMap(other.currencyToTextMap) {}

    Ref<MountHqBuildingMono> mountHqBuildingMono;
    std::vector<CurrencyToTextMap> currencyToTextMap;

protected:
    BaseEntityMono* FindBuilding() override;
    CurrencyVo* Wallet() const override;
    void Redraw() override;
};

}  // namespace sv
