/*
 * Builds the base model from the configured layout and, when a save exists, tops that save up.
 * Execute loads the saved base first, then walks the placements in layout order; BuildFrom clones
 * a template for each one still wanted, and AddBuilding hands the clone to the model. The model is
 * written back only when this run created the first base or added something to it.
 */
#include "game/gameplay/level/LoadHeadQuartersFromConfig.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/EntityVoExt.h"
#include "platform/engine/Debug.h"

namespace sv {

void LoadHeadQuartersFromConfig::Execute() {
    const bool saved = hqModel->HasSavedProgress();
    if (saved) {
        hqModel->Load();
    }
    // A copy: adding buildings may refresh what the model hands out.
    const std::vector<BuildingPlacement> placements = hqModel->GetConfig();
    bool added = false;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // A saved base pairs with the layout by name; a placement the save lacks (a
        // building added by an update) is built now.
        if (saved && HasBuildingNamed(placements[i].placementName)) {
            continue;
        }
        if (saved) {
            Debug::Log("The saved base lacks " + placements[i].placementName + ": built now");
        }
        // Orders start at 2: placement 0 gets order 2, placement 3 gets 5. ResetHqBuildingsCommand
        // derives the same number from the same index, so the two must change together.
        AddBuilding(BuildFrom(placements[i], static_cast<std::int32_t>(i) + 2));
        added = true;
    }
    // A saved base that already covers the whole layout is not written again.
    if (!saved || added) {
        hqModel->Save();
    }
}

bool LoadHeadQuartersFromConfig::HasBuildingNamed(const std::string& name) const {
    const HqBuildingList& buildings = hqModel->AllHqBuildings();
    return std::any_of(buildings.begin(), buildings.end(),
                       [&name](const auto& building) { return building->name == name; });
}

void LoadHeadQuartersFromConfig::AddBuilding(const std::shared_ptr<HqBuildingVo>& building) {
    if (BuildingVoExt::ShouldBeUnlocked(*building, unlockConfig->GetRequirements(building->name),
                                        playerModel->playerRankIndex())) {
        unlockHistoryModel->SetBuildingUnlocked(building->name);
    }
    hqModel->AddBuilding(building);
}

std::shared_ptr<HqBuildingVo> LoadHeadQuartersFromConfig::BuildFrom(
    const BuildingPlacement& placement, std::int32_t order) {
    const auto templateVo = std::dynamic_pointer_cast<HqBuildingVo>(
        entityDataModel->GetDataFor(placement.buildingPoolKey));
    // The cast gives null both for a key without data and for data that is not a headquarters
    // building. The exception leaves Execute before its Save, so the half-built base is not stored
    // from here.
    if (!templateVo) {
        throw std::runtime_error("No headquarters building template for " +
                                 Enum<PoolKey>::ToString(placement.buildingPoolKey) + " (" +
                                 placement.placementName + ")");
    }
    auto building = EntityVoExt::CloneNewInstance(templateVo, *entityIds, placement.placementName);
    BuildingVoExt::ApplyPlacementData(*building, placement);
    building->orderInHq = order;
    ApplyPrices(*priceConfig, *building);
    return building;
}

void LoadHeadQuartersFromConfig::ApplyPrices(IHqPriceConfigModel& priceConfig,
                                             HqBuildingVo& building) {
    std::vector<std::vector<CurrencyItemVo>> prices;
    // Each entry of the outer list is one level, so three entries give a maximum level of 3. The
    // size has to be read before the list is moved away. Without configured prices the building
    // keeps the prices and maximum level it came with.
    if (priceConfig.GetAllPriceFor(building.buildingType, prices)) {
        building.buildingStatsVo.buildingMaxLevel = static_cast<std::int32_t>(prices.size());
        building.buildingStatsVo.levelPrices = std::move(prices);
    }
}

}  // namespace sv
