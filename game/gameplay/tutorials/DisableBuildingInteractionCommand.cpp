/*
 * Finds the building by id and passes the flag to the zones under its object; an unknown id or a
 * building without an object changes nothing.
 */
#include "game/gameplay/tutorials/DisableBuildingInteractionCommand.h"

#include "game/entities/interaction/IInteractable.h"
#include "platform/engine/GameObject.h"

namespace sv {

void DisableBuildingInteractionCommand::Execute() {
    const auto building = runtimeHqModel->GetBuildingById(*buildingId);
    if (building && building->gameObjectRef) {
        SetInteractionDisabled(*building->gameObjectRef, *shouldBeDisabled);
    }
}

// Static and free of injected state, so ShowFirstTentTutorialCommand can call it directly.
void DisableBuildingInteractionCommand::SetInteractionDisabled(GameObject& building, bool disabled) {
    for (IInteractable* zone : building.GetComponentsInChildren<IInteractable>(true)) {
        zone->SetDisableInteraction(disabled);
    }
}

}  // namespace sv
