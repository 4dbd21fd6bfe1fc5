#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {

// On a spawner's level root: the icon of the weapon the produced unit carries.
class BaseBuildingVisuals : public Behaviour {
public:
    Ref<MeshRenderer> buildingWeaponIconMaterial;
    // Entry i for unit selection i.
    std::vector<std::shared_ptr<Material>> materials;

    // An ID past the materials changes nothing.
    void ApplyWeaponMaterial(int ID);
};

}  // namespace sv
