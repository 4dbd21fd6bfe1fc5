/*
 * Moves units straight to their places in the base: life savers in the order the unit list yields
 * them, stacked units by their slot in the stack. The places come from the building components in
 * the scene, so a building without its object or component is skipped. Both paths end in the same
 * step, which writes the record first and then the object.
 */
#include "game/gameplay/level/TeleportStackedUnitsToCorrectPositionsCommand.h"

#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/entities/units/CombatUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/CharacterController.h"

namespace sv {

void TeleportStackedUnitsToCorrectPositionsCommand::Execute() {
    PlaceLifeSavers();
    PlaceStacks();
}

void TeleportStackedUnitsToCorrectPositionsCommand::PlaceLifeSavers() {
    const auto tent = hqModel->GetBuildingByType(BuildingType::MEDIC_TENT);
    const auto* tentMono = tent && tent->gameObjectRef
                               ? tent->gameObjectRef->GetComponent<MedicTentHqBuildingMono>()
                               : nullptr;
    if (tentMono == nullptr) {
        return;
    }
    // The counter advances only for life savers, so the first one met gets stand 0 and the next
    // stand 1, whatever other units lie between them.
    int stand = 0;
    for (const auto& unit : unitModel->AllUnits()) {
        if (unit->unitType == UnitType::LIFE_SAVER) {
            Teleport(*unit, tentMono->GetLifeSaverStandPosition(stand++));
        }
    }
}

void TeleportStackedUnitsToCorrectPositionsCommand::PlaceStacks() {
    for (const auto& [stackId, stack] : unitStackModel->GetAllUnits()) {
        const auto building = hqModel->GetBuildingById(stackId);
        const auto* stacker =
            building && building->gameObjectRef
                ? building->gameObjectRef->GetComponent<UnitStackingHqBuildingMono>()
                : nullptr;
        if (stacker == nullptr) {
            continue;
        }
        for (const auto& unit : stack) {
            const int slot = unitStackModel->FindUnitPositionInStack(*unit);
            const Vector3 point = stacker->GetStandPointFor(slot);
            if (unit->gameObjectRef) {
                // The AI destination moves with the unit; a leftover one would still point at its
                // earlier goal.
                if (auto* combat = unit->gameObjectRef->GetComponent<CombatUnit>()) {
                    combat->aiFeatures.destination = point;
                }
            }
            Teleport(*unit, point);
        }
    }
}

void TeleportStackedUnitsToCorrectPositionsCommand::Teleport(UnitVo& unit, const Vector3& point) {
    // The record is set even when the unit has no scene object, and it must be set before the
    // transform is applied from it.
    unit.cachedPosition = point;
    if (!unit.gameObjectRef) {
        return;
    }
    auto* collider = unit.gameObjectRef->GetComponent<CharacterController>();
    if (collider != nullptr) {
        collider->SetEnabled(false);
    }
    unit.ApplyCachedTransformFromVo();
    if (collider != nullptr) {
        collider->SetEnabled(true);
    }
}

}  // namespace sv
