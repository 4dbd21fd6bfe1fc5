/*
 * Sends two independent reports: the plane is logged as spent even when no airport building is
 * found.
 */
#include "game/gameplay/analytics/PlaneEnterLog.h"

#include "game/data/ext/ProductExtensions.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"

namespace sv {

void PlaneEnterLog::Execute() {
    LogBuildingUse(BuildingType::AIRPORT_BUILDING);
    TarnAnalyticsWrapper::EconomyEvent({}, ProductExtensions::Plane(1), "Plane", "", "");
}

}  // namespace sv
