/*
 * Moves the player's object to the spawn point given by the airport's view component; if the
 * airport, the player or either one's object is missing, nobody moves.
 */
#include "game/gameplay/mounts/TeleportPlayerToAirportCommand.h"

#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "platform/engine/GameObject.h"

namespace sv {

void TeleportPlayerToAirportCommand::Execute() {
    const auto airport = runtimeHqModel->GetBuildingByType(BuildingType::AIRPORT_BUILDING);
    // Null for no airport, no object or no such component, so one test below covers all three.
    const auto* view = airport && airport->gameObjectRef
                           ? airport->gameObjectRef->GetComponent<AirportHqBuildingMono>()
                           : nullptr;
    const auto player = runtimeUnitModel->GetPlayer();
    if (view != nullptr && player && player->gameObjectRef) {
        player->gameObjectRef->transform()->SetPosition(view->planeSpawnPos());
    }
}

}  // namespace sv
