/*
 * Picks the position to walk to for a building by trying its places in order of preference and
 * returning the first that exists. Both functions read the live objects on each call, so the
 * answer can change as slots and zones come and go.
 */
#include "app/autopilot/BuildingSpot.h"

#include "game/data/vo/HqBuildingVo.h"
#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sv {

Vector3 BuildingSpot(const HqBuildingVo& building) {
    // Used unchecked: the caller must pass a building whose game object exists.
    GameObject& object = *building.gameObjectRef;
    // A silo ready to fire is fired from its zone's edge next to the button.
    if (const auto* silo = object.GetComponent<NukeHqBuildingMono>();
        silo != nullptr && silo->canBeFired() && silo->bigRedButton() != nullptr) {
        const Vector3 centre = object.transform()->position();
        // Seven tenths of the way from centre to button: with the button 10 metres away, the spot
        // is 7 metres out.
        return centre + (silo->bigRedButton()->position() - centre) * 0.7f;
    }
    // The loop returns on its first pass; it only serves to take the first slot, if there is one.
    for (auto* slot : object.GetComponentsInChildren<UpgradeSlotInteractable>(false)) {
        return slot->transform()->position();
    }
    return BuildingZoneSpot(building);
}

Vector3 BuildingZoneSpot(const HqBuildingVo& building, InteractableType type) {
    GameObject& object = *building.gameObjectRef;
    for (auto* zone : object.GetComponentsInChildren<GenericBuildingInteractable>(false)) {
        if (type == InteractableType::NONE || zone->interactableType() == type) {
            return zone->transform()->position();
        }
    }
    return object.transform()->position();
}

}  // namespace sv
