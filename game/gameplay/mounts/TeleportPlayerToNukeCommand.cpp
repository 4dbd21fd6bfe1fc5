/*
 * Sets the player's position to that of the nuke building's object, and does nothing unless both
 * the building and the player exist with their objects.
 */
#include "game/gameplay/mounts/TeleportPlayerToNukeCommand.h"

#include "platform/engine/GameObject.h"

namespace sv {

void TeleportPlayerToNukeCommand::Execute() {
    const auto nuke = runtimeHqModel->GetBuildingByType(BuildingType::NUKE_BUILDING);
    const auto player = runtimeUnitModel->GetPlayer();
    if (nuke && nuke->gameObjectRef && player && player->gameObjectRef) {
        player->gameObjectRef->transform()->SetPosition(nuke->gameObjectRef->transform()->position());
    }
}

}  // namespace sv
