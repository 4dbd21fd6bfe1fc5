#pragma once

#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/buildings/BuildingWalletVisual.h"

namespace sv {

class RectangleProgress;

// The ground bar that fills as the next upgrade's price is paid in.
class HqBuildingGroundUpgradeProgress : public BuildingWalletVisual {
public:
    HqBuildingGroundUpgradeProgress() = default;
    HqBuildingGroundUpgradeProgress(const HqBuildingGroundUpgradeProgress& other)
        : BuildingWalletVisual(other),
          baseHqBuildingMono(other.baseHqBuildingMono),
          rectangleProgress(other.rectangleProgress) {}

    Ref<BaseHqBuildingMono> baseHqBuildingMono;
    Ref<RectangleProgress> rectangleProgress;

protected:
    BaseEntityMono* FindBuilding() override;
    CurrencyVo* Wallet() const override;
    void Redraw() override;
};

}  // namespace sv
