/*
 * Swaps marked buildings in the base model for fresh copies of their templates. Execute picks the
 * placements and Reset handles one at a time: find the old entry, build its replacement, then put
 * that in the same slot. A failed lookup is logged and leaves that building as it was, while the
 * remaining placements still get their turn.
 */
#include "game/gameplay/level/ResetHqBuildingsCommand.h"

#include <algorithm>

#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/EntityVoExt.h"
#include "game/gameplay/level/LoadHeadQuartersFromConfig.h"
#include "platform/engine/Debug.h"

namespace sv {

void ResetHqBuildingsCommand::Execute() {
    const std::vector<BuildingPlacement> placements = hqModel->GetConfig();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (placements[i].resetValuesOnLevelSuccess) {
            // The index in the full layout counts, not the count of reset buildings, so the order
            // matches the one LoadHeadQuartersFromConfig gave.
            Reset(placements[i], static_cast<std::int32_t>(i) + 2);
        }
    }
}

void ResetHqBuildingsCommand::Reset(const BuildingPlacement& placement, std::int32_t order) {
    // Taken by reference, because the replacement is written through the iterator straight into
    // the model's own list.
    HqBuildingList& buildings = hqModel->AllHqBuildings();
    const auto old = std::find_if(buildings.begin(), buildings.end(), [&](const auto& building) {
        return building->name == placement.placementName;
    });
    if (old == buildings.end()) {
        Debug::LogError("No headquarters building named " + placement.placementName + " to reset");
        return;
    }
    const auto fresh = EntityVoExt::ResetFromTemplateInstance(
        **old, std::dynamic_pointer_cast<HqBuildingVo>(
                   entityDataModel->GetDataFor(placement.buildingPoolKey)));
    if (!fresh) {
        Debug::LogError("No headquarters building template for " +
                        Enum<PoolKey>::ToString(placement.buildingPoolKey) + " (" +
                        placement.placementName + ")");
        return;
    }
    BuildingVoExt::ApplyPlacementData(*fresh, placement);
    fresh->orderInHq = order;
    LoadHeadQuartersFromConfig::ApplyPrices(*priceConfig, *fresh);
    *old = fresh;
    // Saved after each replaced building, so a later placement that fails does not hold back the
    // earlier ones.
    hqModel->Save();
}

}  // namespace sv
