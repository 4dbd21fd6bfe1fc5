/*
 * Looks up the nuke silo and the airport in the headquarters model and grants either its first
 * level with no wallet involved. Both grants pass through RaiseToFirstLevel, which writes the
 * level and dispatches three signals, and only afterwards set the weapon's own state. Listeners to
 * those signals therefore still see the old timer, wreck flag and bomb count.
 */
#include "game/gameplay/buildings/StrikeBuildingGrants.h"

#include "game/data/ext/ProductExtensions.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"

namespace sv {

std::shared_ptr<NukeBuildingVo> StrikeBuildingGrants::FirstSilo(const IRuntimeHqModel& hqModel) {
    // Null when the building is missing or of another class; check it before GrantSilo, which
    // dereferences its argument at once.
    return std::dynamic_pointer_cast<NukeBuildingVo>(
        hqModel.GetBuildingByType(BuildingType::NUKE_BUILDING));
}

std::shared_ptr<AirportHqBuildingVo> StrikeBuildingGrants::FirstAirport(
    const IRuntimeHqModel& hqModel) {
    return std::dynamic_pointer_cast<AirportHqBuildingVo>(
        hqModel.GetBuildingByType(BuildingType::AIRPORT_BUILDING));
}

bool StrikeBuildingGrants::IsFirstOfTypeUnbuilt(const IRuntimeHqModel& hqModel, BuildingType type) {
    const auto building = hqModel.GetBuildingByType(type);
    return !building || building->buildingStatsVo.buildingLevel == 0;
}

bool StrikeBuildingGrants::IsVisibleAndUnlocked(const HqBuildingVo& building) {
    return building.buildingStatsVo.shouldBeVisible && building.buildingStatsVo.shouldBeUnlocked;
}

void StrikeBuildingGrants::ReportPlaneReceived() {
    TarnAnalyticsWrapper::EconomyEvent(ProductExtensions::Plane(1), {}, "plane", "", "");
}

void StrikeBuildingGrants::RaiseToFirstLevel(const std::shared_ptr<HqBuildingVo>& building) {
    // Assigned rather than incremented, so a building above level 1 would drop to it. It precedes
    // the signals because they carry this same object to the listeners.
    building->buildingStatsVo.buildingLevel = 1;
    modelSignals_.OnHqBuildingUpdated.Dispatch(building);
    modelSignals_.OnHqBuildingLevelUpdated.Dispatch(building);
    gameplaySignals_.OnNewBuildingUnlockedNoRankUp.Dispatch(building);
}

void StrikeBuildingGrants::GrantSilo(const std::shared_ptr<NukeBuildingVo>& silo) {
    RaiseToFirstLevel(silo);
    silo->remainingTimeToNextFire = kGrantedNukeReadyIn;
}

void StrikeBuildingGrants::GrantAirport(const std::shared_ptr<AirportHqBuildingVo>& airport,
                                        bool reportPlane) {
    RaiseToFirstLevel(airport);
    airport->isPlaneDestroyed = true;
    airport->planeRemainingTimeToRepair = 0.0f;
    if (reportPlane) {
        ReportPlaneReceived();
    }
    // Read after the raise, so the maximum is that of the new level: a maximum of 4 leaves 3
    // bombs.
    airport->bombCount = airport->GetCurrentLevelMaxBombClamped() - 1;
}

}  // namespace sv
