/*
 * Sends stacked units back to their stand points in a throttled pass. OnUpdate decides when a pass
 * is due, and ReAlign goes through the stacks. A unit's index in its stack picks its place, so
 * when an earlier unit leaves the list, those behind it move up by one on the next pass.
 */
#include "game/gameplay/combat/StackedUnitsReAlignerUpdaterCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/Time.h"

namespace sv {

namespace {

// Adds bits and takes none away: 28 is 4 + 8 + 16, so flags of 1 become 29 and flags of 28 stay as
// they are.
void ReadyToStand(CombatUnit& unit) {
    unit.aiFeatures.aiFlags = Enum<AIFlags>::FromNumber(
        Enum<AIFlags>::ToNumber(unit.aiFeatures.aiFlags) |
        StackedUnitsReAlignerUpdaterCommand::kStandFlags);
}

}  // namespace

void StackedUnitsReAlignerUpdaterCommand::OnUpdate() {
    // Outside idle the time of the last pass stays untouched, so the first idle frame after a long
    // fight usually runs a pass at once.
    if (!CombatStatus::Has(*gameModel, GameStatus::ON_IDLE)) {
        return;
    }
    const float now = Time::time();
    // After a pass at 10.0, a frame at exactly 11.0 still waits and the next one runs.
    if (now - _lastCheckTime <= kPassEverySeconds) {
        return;
    }
    _lastCheckTime = now;
    ReAlign();
}

void StackedUnitsReAlignerUpdaterCommand::ReAlign() {
    for (const auto& [stackId, units] : unitStackModel->GetAllUnits()) {
        UnitStackingHqBuildingMono* stacker = nullptr;
        // Also fills in stacker, which is used below only when the check succeeds.
        if (!BuildingVoExt::HasValidDataForGameplay(runtimeHqModel->GetBuildingById(stackId).get(),
                                                   true, stacker)) {
            continue;
        }
        for (std::size_t i = 0; i < units.size(); ++i) {
            const auto& unit = units[i];
            if (!unit->gameObjectRef) {
                // The index still advances here, so a unit without an object keeps its place
                // reserved.
                continue;
            }
            const Vector3 stand = stacker->GetStandPointFor(static_cast<int>(i));
            // A unit walking somewhere keeps its walk.
            if (auto* soldier = unit->gameObjectRef->GetComponent<FootSolider>()) {
                // A zero destination is what marks a unit as having no walk order.
                if (soldier->aiFeatures.destination == Vector3::zero()) {
                    soldier->aiFeatures.usePathFindingIfAvailable = false;
                    ReadyToStand(*soldier);
                    soldier->MoveTo(stand, kStandFacing, false);
                }
            } else if (auto* tank = unit->gameObjectRef->GetComponent<TankUnit>()) {
                if (tank->aiFeatures.destination == Vector3::zero()) {
                    tank->aiFeatures.usePathFindingIfAvailable = false;
                    ReadyToStand(*tank);
                    tank->MoveTo(stand, kStandFacing);
                }
            }
        }
    }
}

}  // namespace sv
