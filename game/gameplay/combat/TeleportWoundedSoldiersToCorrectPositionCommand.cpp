#include "game/gameplay/combat/TeleportWoundedSoldiersToCorrectPositionCommand.h"

#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "platform/engine/GameObject.h"

namespace sv {

void TeleportWoundedSoldiersToCorrectPositionCommand::Execute() {
    const auto tent = runtimeHqModel->GetBuildingByType(BuildingType::MEDIC_TENT);
    const auto* tentMono = tent && tent->gameObjectRef
                               ? tent->gameObjectRef->GetComponent<MedicTentHqBuildingMono>()
                               : nullptr;
    if (tentMono == nullptr) {
        return;
    }
    const auto& wounded = tentMono->medicTentVo()->woundedSoldierList;
    for (std::size_t i = 0; i < wounded.size(); ++i) {
        const auto unit = runtimeUnitModel->FindUnitById(wounded[i]);
        if (unit && unit->gameObjectRef) {
            const int index = static_cast<int>(i);
            unit->gameObjectRef->transform()->SetPositionAndRotation(
                tentMono->GetWoundedSoliderPosition(index), tentMono->GetWoundedSoliderRotation(index));
        }
    }
}

}  // namespace sv
