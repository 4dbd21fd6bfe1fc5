/*
 * Reports the medic tent's use, then dispatches an item interaction built from the returned tent;
 * without a tent, nothing is dispatched.
 */
#include "game/gameplay/analytics/MedicInteractedLog.h"

#include <string>

#include "platform/store/EnumTable.h"

namespace sv {

void MedicInteractedLog::Execute() {
    const auto tent = LogBuildingUse(BuildingType::MEDIC_TENT);
    if (!tent) {
        return;
    }
    analyticsSignals->OnItemInteract.Dispatch(ItemInteractArgs{
        tent->id, tent->name, std::string(Enum<BuildingType>::ToString(tent->buildingType))});
}

}  // namespace sv
