/*
 * Declares a wallet visual that holds a building reference and text entries, and plugs into
 * BuildingWalletVisual through three overrides.
 */
#pragma once

#include <vector>

#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/buildings/BuildingWalletVisual.h"
#include "game/entities/buildings/CurrencyToTextMap.h"

namespace sv {

// Labels with the tags of each type still missing for the next upgrade.
class HqBuildingRemainingItemCount : public BuildingWalletVisual {
public:
    HqBuildingRemainingItemCount() = default;
    // Lists its members by hand: a field added to the class must be added here too, or copies get
    // its default value.
    HqBuildingRemainingItemCount(const HqBuildingRemainingItemCount& other)
        : BuildingWalletVisual(other),
          baseHqBuildingMono(other.baseHqBuildingMono),
          currencyToTextMap(other.currencyToTextMap) {}

    Ref<BaseHqBuildingMono> baseHqBuildingMono;
    std::vector<CurrencyToTextMap> currencyToTextMap;

protected:
    BaseEntityMono* FindBuilding() override;
    CurrencyVo* Wallet() const override;
    void Redraw() override;
};

}  // namespace sv
