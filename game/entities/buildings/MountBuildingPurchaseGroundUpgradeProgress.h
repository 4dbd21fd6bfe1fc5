#pragma once

#include "game/entities/buildings/BuildingWalletVisual.h"
#include "game/entities/buildings/MountHqBuildingMono.h"

namespace sv {

class RectangleProgress;

// The ground bar that fills as the mount's price is paid in.
class MountBuildingPurchaseGroundUpgradeProgress : public BuildingWalletVisual {
public:
    MountBuildingPurchaseGroundUpgradeProgress() = default;
    MountBuildingPurchaseGroundUpgradeProgress(const MountBuildingPurchaseGroundUpgradeProgress& other)
        : BuildingWalletVisual(other),
          mountHqBuildingMono(other.mountHqBuildingMono),
          rectangleProgress(other.rectangleProgress) {}

    Ref<MountHqBuildingMono> mountHqBuildingMono;
    Ref<RectangleProgress> rectangleProgress;

    // Grey tags paid over the mount's price, unclamped; full for a mount that costs nothing.
    static float PaidRatio(const MountBuildingVo& building);

protected:
    BaseEntityMono* FindBuilding() override;
    CurrencyVo* Wallet() const override;
    void Redraw() override;
};

}  // namespace sv
