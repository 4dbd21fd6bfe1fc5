/*
 * Swaps the icon's shared material for the one at the given index; negative indexes and an unset
 * renderer are ignored.
 */
#include "game/entities/buildings/BaseBuildingVisuals.h"

namespace sv {

void BaseBuildingVisuals::ApplyWeaponMaterial(int ID) {
    if (ID < 0 || static_cast<std::size_t>(ID) >= materials.size() || !buildingWeaponIconMaterial) {
        return;
    }
    buildingWeaponIconMaterial->SetSharedMaterial(materials[static_cast<std::size_t>(ID)]);
}

}  // namespace sv
