/*
 * With no free plane left the repair timer is set to its full length; otherwise the bombs are
 * refilled and the free count, not reduced here, is announced.
 */
#include "game/gameplay/mounts/PlaneSortie.h"

namespace sv {

void PlaneSortie::End(AirportHqBuildingVo& airport, IIAPModel& iap, ModelSignals& modelSignals) {
    airport.hasPlayerGrabbedPlane = false;
    const std::int32_t freePlanes = iap.GetFreePlaneCount();
    if (freePlanes <= 0) {
        airport.isPlaneDestroyed = true;
        airport.planeRemainingTimeToRepair = airport.planeRepairTime;
        return;
    }
    airport.bombCount = airport.GetCurrentLevelMaxBombClamped();
    modelSignals.OnFreePlaneConsumableChanged.Dispatch(freePlanes);
}

}  // namespace sv
