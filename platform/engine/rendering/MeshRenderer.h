#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/rendering/Renderer.h"

namespace sv {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}
    ~MeshRenderer() override;

    // Enabled mesh renderers in the order they were enabled (what the window draws).
    static const ComponentRegistry<MeshRenderer>& allMeshRenderers();

    void OnEnable() override;
    void OnDisable() override;

private:
    ComponentRegistry<MeshRenderer>::Slot enabled_;
};

}  // namespace sv
