/*
 * Sends two independent reports: the nuke is logged as spent even when no nuke building is found.
 */
#include "game/gameplay/analytics/NukeFireLog.h"

#include "game/data/ext/ProductExtensions.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"

namespace sv {

void NukeFireLog::Execute() {
    LogBuildingUse(BuildingType::NUKE_BUILDING);
    TarnAnalyticsWrapper::EconomyEvent({}, ProductExtensions::Nuke(1), "Nuke", "", "");
}

}  // namespace sv
