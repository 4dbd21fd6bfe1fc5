/*
 * Walks the medic tent's wounded list and moves each listed unit's scene object to the stretcher
 * pose that has the same index as its list entry.
 */
#include "game/gameplay/combat/TeleportWoundedSoldiersToCorrectPositionCommand.h"

#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/gameplay/combat/CombatLookups.h"

namespace sv {

void TeleportWoundedSoldiersToCorrectPositionCommand::Execute() {
    const auto* tentMono =
        BuildingComponent<MedicTentHqBuildingMono>(*runtimeHqModel, BuildingType::MEDIC_TENT);
    if (tentMono == nullptr) {
        return;
    }
    const auto& wounded = tentMono->medicTentVo()->woundedSoldierList;
    for (std::size_t i = 0; i < wounded.size(); ++i) {
        // The list holds unit ids; one that finds no unit or no scene object is passed over
        // without shifting the rest, so entry 2 still gets pose 2.
        const auto unit = runtimeUnitModel->FindUnitById(wounded[i]);
        if (unit && unit->gameObjectRef) {
            const int index = static_cast<int>(i);
            unit->gameObjectRef->transform()->SetPositionAndRotation(
                tentMono->GetWoundedSoliderPosition(index), tentMono->GetWoundedSoliderRotation(index));
        }
    }
}

}  // namespace sv
