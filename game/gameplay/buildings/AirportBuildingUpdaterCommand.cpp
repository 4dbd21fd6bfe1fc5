/*
 * Keeps the airports' planes repaired and loaded. OnInit gathers the airports once, and OnUpdate
 * then visits each per frame: a destroyed plane counts down its repair, and an intact one gets its
 * bombs topped up. Changes are announced through OnHqBuildingUpdated.
 */
#include "game/gameplay/buildings/AirportBuildingUpdaterCommand.h"

#include "game/gameplay/buildings/StrikeBuildingGrants.h"
#include "platform/engine/Time.h"

namespace sv {

void AirportBuildingUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    for (const auto& building : hqModel->AllHqBuildings()) {
        if (building && building->buildingType == BuildingType::AIRPORT_BUILDING) {
            if (auto airport = std::dynamic_pointer_cast<AirportHqBuildingVo>(building)) {
                _airportHqBuildingVo.push_back(std::move(airport));
            }
        }
    }
}

void AirportBuildingUpdaterCommand::OnUpdate() {
    const float deltaTime = Time::deltaTime();
    for (const auto& airport : _airportHqBuildingVo) {
        UpdateAirport(airport, deltaTime);
    }
}

void AirportBuildingUpdaterCommand::UpdateAirport(
    const std::shared_ptr<AirportHqBuildingVo>& airport, float deltaTime) {
    // At level 0, or while the player has the plane, both repair and loading stand still.
    if (airport->buildingStatsVo.buildingLevel == 0 || airport->hasPlayerGrabbedPlane) {
        return;
    }
    // A repair finished in this frame falls through to FillBombs, which finds the count already
    // full and sends no second signal.
    if (airport->isPlaneDestroyed && !Repair(airport, deltaTime)) {
        return;
    }
    if (airport->planeRemainingTimeToRepair <= 0.0f) {
        FillBombs(airport);
    }
}

bool AirportBuildingUpdaterCommand::Repair(const std::shared_ptr<AirportHqBuildingVo>& airport,
                                           float deltaTime) {
    airport->planeRemainingTimeToRepair -= deltaTime;
    if (airport->planeRemainingTimeToRepair > 0.0f) {
        return false;
    }
    // Bombs and state are set before the signal, so listeners see a finished plane.
    airport->bombCount = airport->GetCurrentLevelMaxBombClamped();
    airport->isPlaneDestroyed = false;
    StrikeBuildingGrants::ReportPlaneReceived();
    modelSignals->OnHqBuildingUpdated.Dispatch(airport);
    return true;
}

void AirportBuildingUpdaterCommand::FillBombs(const std::shared_ptr<AirportHqBuildingVo>& airport) {
    const std::int32_t maximum = airport->GetCurrentLevelMaxBombClamped();
    // Dispatches only on a change, such as a higher maximum, rather than every frame.
    if (airport->bombCount != maximum) {
        airport->bombCount = maximum;
        modelSignals->OnHqBuildingUpdated.Dispatch(airport);
    }
}

}  // namespace sv
