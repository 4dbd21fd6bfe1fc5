/*
 * Readies the airport's plane in return for a video and moves the player to its spawn point. The
 * airport is looked up before the request and again in the grant, which updates the building first
 * and moves the player last.
 */
#include "game/gameplay/rewarded/RewardedRepairRearmPlaneCommand.h"

#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"

namespace sv {

void RewardedRepairRearmPlaneCommand::Execute() {
    if (!Airport()) {
        return;  // no airport to repair: nothing is spent
    }
    SpendOrAsk("power_up", "plane", std::nullopt, [this] {
        const auto airport = Airport();
        if (!airport) {
            return;
        }
        ReportBattlefieldReward("plane", Item{"plane", 1});
        airport->bombCount = airport->GetCurrentLevelMaxBombClamped();
        airport->planeRemainingTimeToRepair = 0.0f;
        airport->isPlaneDestroyed = false;
        // Sent once bombs, repair time and the destroyed flag are all set, so listeners never see
        // a half-repaired plane.
        modelSignals->OnHqBuildingUpdated.Dispatch(airport);
        // The repair stands even without a building object; only the move depends on it.
        if (airport->gameObjectRef) {
            if (const auto* mono = airport->gameObjectRef->GetComponent<AirportHqBuildingMono>()) {
                MovePlayerTo(mono->planeSpawnPos());
            }
        }
    });
}

std::shared_ptr<AirportHqBuildingVo> RewardedRepairRearmPlaneCommand::Airport() const {
    // Null both when there is no such building and when it is of another class.
    return std::dynamic_pointer_cast<AirportHqBuildingVo>(
        hqModel->GetBuildingByType(BuildingType::AIRPORT_BUILDING));
}

// The collider goes off and on again so the zones the player stood in let him go.
void RewardedRepairRearmPlaneCommand::MovePlayerTo(const Vector3& point) const {
    BaseUnitMono* player = Player();
    if (player == nullptr) {
        return;
    }
    // The move comes before the collider is switched, so that it comes back on at the new point
    // and not inside the old zones.
    player->transform()->SetPosition(point);
    if (auto* collider = player->GetComponent<Collider>()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

}  // namespace sv
