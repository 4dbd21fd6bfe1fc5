/*
 * Looks up the player's building of a type and reports its use under the current section. The
 * lookup comes first because the event carries the building's name.
 */
#include "game/gameplay/analytics/BuildingProgressLog.h"

#include <string>

#include "game/gameplay/analytics/SectionId.h"
#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/Debug.h"
#include "platform/store/EnumTable.h"

namespace sv {

std::shared_ptr<HqBuildingVo> BuildingProgressLog::LogBuildingUse(BuildingType type) {
    std::shared_ptr<HqBuildingVo> building = runtimeHqModel->GetBuildingByType(type);
    if (!building) {
        Debug::LogWarning("Analytics: no " + Enum<BuildingType>::ToString(type) +
                          " in the headquarters, its progress is not reported");
        return nullptr;
    }
    // Section 2 of level 4 is sent as the text "5003".
    ServicesKit::LogEvent(
        kEventName,
        AnalyticsParams{
            {"progress_type", "use"},
            {"level_id", std::to_string(SectionId::Current(*playerModel, *runtimeLevelDataModel))},
            {"progress_id", building->name}});
    // Handed back so a derived report can use it without a second lookup.
    return building;
}

}  // namespace sv
