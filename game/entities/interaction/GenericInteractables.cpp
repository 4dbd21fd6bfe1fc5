/*
 * Resolves interaction areas to the scene object of the unit or building they belong to, and fills
 * those roots by searching the area's own object and its parents; an area without a root yields
 * null.
 */
#include "game/entities/interaction/GenericInteractables.h"

#include "game/entities/buildings/BaseHqBuildingMono.h"
#include "game/entities/units/BaseUnitMono.h"

namespace sv {

GameObject* GenericUnitInteractable::GetGameObject() {
    BaseUnitMono* unit = rootUnit.get();
    return unit != nullptr ? unit->gameObject() : nullptr;
}

void GenericUnitInteractable::AutoFind() { rootUnit = GetComponentInParent<BaseUnitMono>(true); }

namespace {

GameObject* ObjectOf(const Ref<BaseHqBuildingMono>& building) {
    BaseHqBuildingMono* root = building.get();
    return root != nullptr ? root->gameObject() : nullptr;
}

}  // namespace

GameObject* GenericBuildingInteractable::GetGameObject() {
    // Until a building is found the search repeats on each call; after that the kept root answers.
    if (!rootHqBuilding) {
        AutoFind();
    }
    return ObjectOf(rootHqBuilding);
}

void GenericBuildingInteractable::AutoFind() {
    rootHqBuilding = GetComponentInParent<BaseHqBuildingMono>(true);
}

// Makes no search of its own: the result is null until the root is authored or AutoFind has run.
GameObject* UpgradeSlotInteractable::GetGameObject() { return ObjectOf(rootHqBuilding); }

void UpgradeSlotInteractable::AutoFind() {
    rootHqBuilding = GetComponentInParent<BaseHqBuildingMono>(true);
}

}  // namespace sv
