#pragma once

#include <memory>
#include <vector>

#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/Renderer.h"

namespace sv {

// A deformable mesh; blend-shape weights run 0 to 100 (a parachute's openness, say).
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // 0 for a shape never set or out of range.
    float GetBlendShapeWeight(int index) const;
    // Ignored for a negative index; a mesh without named shapes takes any index.
    void SetBlendShapeWeight(int index, float weight);

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
};

}  // namespace sv
