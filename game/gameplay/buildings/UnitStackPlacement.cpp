/*
 * Picks the stacking building for a unit type and sends single units to their place. WalkToStand
 * finds the soldier or tank component on the unit's object, and ReadyToStand prepares its AI
 * settings before the move is ordered.
 */
#include "game/gameplay/buildings/UnitStackPlacement.h"

#include "game/entities/units/FootSolider.h"
#include "game/entities/units/VehicleUnits.h"
#include "platform/engine/GameObject.h"

namespace sv {

namespace {

void ReadyToStand(CombatUnit& unit, bool holdFire) {
    unit.aiFeatures.usePathFindingIfAvailable = false;
    // The flags are combined with OR, so those the unit already has survive: 0x01 becomes 0x1D.
    unit.aiFeatures.aiFlags = Enum<AIFlags>::FromNumber(
        Enum<AIFlags>::ToNumber(unit.aiFeatures.aiFlags) | UnitStackPlacement::kStandFlags);
    // Without holdFire nothing is called, so a hold set earlier is not lifted here.
    if (holdFire) {
        unit.AllowAutonomousCombat(false);
    }
}

}  // namespace

std::shared_ptr<HqBuildingVo> UnitStackPlacement::StackBuildingFor(const IRuntimeHqModel& hq,
                                                                   UnitType type) {
    switch (type) {
        case UnitType::FOOT_SOLIDER:
            return hq.GetBuildingByType(BuildingType::SOLIDER_STACK);
        case UnitType::TANK:
            return hq.GetBuildingByType(BuildingType::TANK_STACK);
        default:
            return hq.GetBuildingByType(BuildingType::NONE);
    }
}

void UnitStackPlacement::WalkToStand(const UnitVo& unit, const Vector3& point, bool holdFire) {
    if (!unit.gameObjectRef) {
        return;
    }
    if (auto* soldier = unit.gameObjectRef->GetComponent<FootSolider>()) {
        ReadyToStand(*soldier, holdFire);
        soldier->MoveTo(point, kStandFacing, false);
    } else if (auto* tank = unit.gameObjectRef->GetComponent<TankUnit>()) {
        ReadyToStand(*tank, holdFire);
        tank->MoveTo(point, kStandFacing);
    }
}

}  // namespace sv
