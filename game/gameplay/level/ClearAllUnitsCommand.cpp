/*
 * Removes units through the unit model first, then resets the medic tent's wounded list, pending
 * count and text together so that they agree.
 */
#include "game/gameplay/level/ClearAllUnitsCommand.h"

#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "platform/engine/GameObject.h"

namespace sv {

void ClearAllUnitsCommand::Execute() {
    RemoveUnits();
    EmptyMedicTent();
}

void ClearAllUnitsCommand::RemoveUnits() {
    const UnitList snapshot = unitModel->AllUnits();  // removal changes the list
    for (const auto& unit : snapshot) {
        if (unit && !unit->unitStatsVo.isControlledByPlayer &&
            unit->unitType != UnitType::LIFE_SAVER) {
            unitModel->RemoveUnit(unit);
        }
    }
}

void ClearAllUnitsCommand::EmptyMedicTent() {
    const auto tent = hqModel->GetBuildingByType(BuildingType::MEDIC_TENT);
    auto* mono = tent && tent->gameObjectRef
                     ? tent->gameObjectRef->GetComponent<MedicTentHqBuildingMono>()
                     : nullptr;
    // With no tent, scene object or component, the whole reset is skipped, the wounded list
    // included.
    if (mono == nullptr) {
        return;
    }
    if (const auto& vo = mono->medicTentVo()) {
        vo->woundedSoldierList.clear();
    }
    // The list and the count are reset before the text update, so it runs on the emptied state.
    mono->pendingCount = 0;
    mono->UpdateWoundedSoldiersText();
}

}  // namespace sv
