/*
 * Fills the first airport's bombs and zeroes its repair time, then announces the building, but
 * only while the player holds a free plane. That count is read here and not spent.
 */
#include "game/gameplay/mounts/SetPlaneBuildingRemainingRepairTimeToZero.h"

#include "game/gameplay/buildings/StrikeBuildingGrants.h"

namespace sv {

void SetPlaneBuildingRemainingRepairTimeToZero::Execute() {
    const auto airport = StrikeBuildingGrants::FirstAirport(*runtimeHqModel);
    if (iapModel->GetFreePlaneCount() <= 0 || !airport) {
        return;
    }
    airport->bombCount = airport->GetCurrentLevelMaxBombClamped();
    airport->planeRemainingTimeToRepair = 0.0f;
    StrikeBuildingGrants::ReportPlaneReceived();
    modelSignals->OnHqBuildingUpdated.Dispatch(airport);
}

}  // namespace sv
