#include "app/autopilot/BuildingSpot.h"

#include "game/data/vo/HqBuildingVo.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sv {

Vector3 BuildingSpot(const HqBuildingVo& building) {
    GameObject& object = *building.gameObjectRef;
    for (auto* slot : object.GetComponentsInChildren<UpgradeSlotInteractable>(false)) {
        return slot->transform()->position();
    }
    for (auto* zone : object.GetComponentsInChildren<GenericBuildingInteractable>(false)) {
        return zone->transform()->position();
    }
    return object.transform()->position();
}

}  // namespace sv
