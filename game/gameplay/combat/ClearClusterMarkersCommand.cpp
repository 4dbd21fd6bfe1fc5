/*
 * Removes the cluster markers from the unit model in two passes, then requests new clusters.
 */
#include "game/gameplay/combat/ClearClusterMarkersCommand.h"

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sv {

void ClearClusterMarkersCommand::Execute() {
    // Gathered first, because RemoveUnit changes the list that the loop above it walks.
    std::vector<std::shared_ptr<UnitVo>> markers;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->unitType == UnitType::CLUSTER_MARKER) {
            markers.push_back(unit);
        }
    }
    Debug::Log("Marker Count " + std::to_string(markers.size()));
    for (const auto& marker : markers) {
        Debug::Log("Removed " + (marker->gameObjectRef ? marker->gameObjectRef->name() : marker->name));
        runtimeUnitModel->RemoveUnit(marker);
    }
    // Dispatched after the removals, so the calculation starts from a list without markers.
    gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
}

}  // namespace sv
