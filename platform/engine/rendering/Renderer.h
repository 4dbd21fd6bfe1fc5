#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/rendering/Material.h"

namespace sv {

// Base of everything drawn: an enabled switch and material slots. Reading `material()`
// gives the renderer its own copy of the shared material on first access, as game code that
// tints one unit without tinting the others expects.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own instance of slot 0, made on first access.
    std::shared_ptr<Material> material();
    // Sets slot 0 as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    // Instances of every slot, made on first access.
    std::vector<std::shared_ptr<Material>> materials();

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::shared_ptr<Material> InstanceAt(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    int sortingOrder_ = 0;
};

}  // namespace sv
