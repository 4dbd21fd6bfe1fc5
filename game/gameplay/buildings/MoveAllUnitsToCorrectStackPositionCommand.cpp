/*
 * Goes through the stacks by building id and sends each unit to the stand point that matches its
 * place in the list, skipping stacks whose building fails the gameplay check.
 */
#include "game/gameplay/buildings/MoveAllUnitsToCorrectStackPositionCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/buildings/UnitStackPlacement.h"

namespace sv {

void MoveAllUnitsToCorrectStackPositionCommand::Execute() {
    for (const auto& [stackId, units] : unitStackModel->GetAllUnits()) {
        UnitStackingHqBuildingMono* stacker = nullptr;
        if (!BuildingVoExt::HasValidDataForGameplay(runtimeHqModel->GetBuildingById(stackId).get(),
                                                   true, stacker)) {
            continue;
        }
        // The list index is the slot number, so reordering a stack's units changes where they
        // stand.
        for (std::size_t i = 0; i < units.size(); ++i) {
            UnitStackPlacement::WalkToStand(*units[i], stacker->GetStandPointFor(static_cast<int>(i)),
                                            false);
        }
    }
}

}  // namespace sv
