/*
 * Tracks for each material slot whether its material is shared or this renderer's own. The two
 * vectors run in parallel and must keep equal lengths. Shared setters clear the flag; InstanceAt
 * copies a shared material once and sets it, so later reads return the same instance.
 */
#include "platform/engine/rendering/Renderer.h"

namespace sv {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      instanced_(other.materials_.size(), false),  // a clone makes its own instances again
      sortingOrder_(other.sortingOrder_) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        instanced_.push_back(false);
    }
    materials_[0] = std::move(material);
    instanced_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::InstanceAt(std::size_t slot) {
    if (slot >= materials_.size()) {
        return nullptr;
    }
    if (!instanced_[slot]) {
        // This refers into the slot itself, so the copy and its name must be made before the slot
        // is overwritten.
        const auto& shared = materials_[slot];
        auto instance = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        instance->SetName((shared ? shared->name() : std::string("Material")) + " (Instance)");
        materials_[slot] = std::move(instance);
        instanced_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
    // Adding an empty slot first means material() returns a fresh default material instead of
    // null.
    if (materials_.empty()) {
        SetSharedMaterial(nullptr);
    }
    return InstanceAt(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow SetSharedMaterial, which clears the flag; otherwise the next material() call
    // would copy what was just set.
    instanced_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> result;
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        result.push_back(InstanceAt(i));
    }
    return result;
}

}  // namespace sv
