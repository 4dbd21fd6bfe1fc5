/*
 * Keeps blend-shape weights beside a shared mesh; assigning a mesh resets them all to zero, one
 * per named shape.
 */
#include "platform/engine/rendering/SkinnedMeshRenderer.h"

namespace sv {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    weights_.assign(mesh_ ? mesh_->blendShapeNames.size() : 0, 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) {
        return;
    }
    if (mesh_ && mesh_->blendShapeCount() > 0 && index >= mesh_->blendShapeCount()) {
        return;
    }
    // Reached when the mesh is absent or names no shapes: setting index 3 first grows the list to
    // four, with zeros before it.
    if (index >= static_cast<int>(weights_.size())) {
        weights_.resize(index + 1, 0.0f);
    }
    weights_[index] = weight;
}

}  // namespace sv
