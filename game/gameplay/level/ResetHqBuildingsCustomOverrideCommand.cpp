/*
 * Clears the leftovers of a finished level from a few particular buildings, then saves the base
 * once. Each building is optional: one the base lacks is passed over.
 */
#include "game/gameplay/level/ResetHqBuildingsCustomOverrideCommand.h"

#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/NukeBuildingVo.h"

namespace sv {

void ResetHqBuildingsCustomOverrideCommand::Execute() {
    // The cast also gives null when the building found is of another class, so the flag is touched
    // only where it exists.
    if (const auto airport = std::dynamic_pointer_cast<AirportHqBuildingVo>(
            hqModel->GetBuildingByType(BuildingType::AIRPORT_BUILDING))) {
        airport->hasSetLevelInitialValues = false;
    }
    if (const auto nuke = std::dynamic_pointer_cast<NukeBuildingVo>(
            hqModel->GetBuildingByType(BuildingType::NUKE_BUILDING))) {
        nuke->hasSetLevelInitialValues = false;
    }
    // During a boss level the rank area keeps the currency already paid in.
    if (!PlayerPrefHelper::IsBossLevelActive(*playerPrefs)) {
        EmptyWallet(BuildingType::RANK_AREA);
    }
    EmptyWallet(BuildingType::DISPENSER);
    hqModel->Save();
}

void ResetHqBuildingsCustomOverrideCommand::EmptyWallet(BuildingType type) {
    if (const auto building = hqModel->GetBuildingByType(type)) {
        building->currencyVo.Clear();
    }
}

}  // namespace sv
