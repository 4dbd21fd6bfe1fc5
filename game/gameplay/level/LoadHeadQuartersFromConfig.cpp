#include "game/gameplay/level/LoadHeadQuartersFromConfig.h"

#include <stdexcept>

#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/EntityVoExt.h"

namespace sv {

void LoadHeadQuartersFromConfig::Execute() {
    if (hqModel->HasSavedProgress()) {
        hqModel->Load();
        return;
    }
    // A copy: adding buildings may refresh what the model hands out.
    const std::vector<BuildingPlacement> placements = hqModel->GetConfig();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto building = BuildFrom(placements[i], static_cast<std::int32_t>(i) + 2);
        if (BuildingVoExt::ShouldBeUnlocked(*building,
                                            unlockConfig->GetRequirements(building->name),
                                            playerModel->playerRankIndex())) {
            unlockHistoryModel->SetBuildingUnlocked(building->name);
        }
        hqModel->AddBuilding(building);
    }
    hqModel->Save();
}

std::shared_ptr<HqBuildingVo> LoadHeadQuartersFromConfig::BuildFrom(
    const BuildingPlacement& placement, std::int32_t order) {
    const auto templateVo = std::dynamic_pointer_cast<HqBuildingVo>(
        entityDataModel->GetDataFor(placement.buildingPoolKey));
    if (!templateVo) {
        throw std::runtime_error("No headquarters building template for " +
                                 Enum<PoolKey>::ToString(placement.buildingPoolKey) + " (" +
                                 placement.placementName + ")");
    }
    auto building = EntityVoExt::CloneNewInstance(templateVo, *random, placement.placementName);
    BuildingVoExt::ApplyPlacementData(*building, placement);
    building->orderInHq = order;
    ApplyPrices(*building);
    return building;
}

void LoadHeadQuartersFromConfig::ApplyPrices(HqBuildingVo& building) {
    std::vector<std::vector<CurrencyItemVo>> prices;
    if (priceConfig->GetAllPriceFor(building.buildingType, prices)) {
        building.buildingStatsVo.buildingMaxLevel = static_cast<std::int32_t>(prices.size());
        building.buildingStatsVo.levelPrices = std::move(prices);
    }
}

}  // namespace sv
