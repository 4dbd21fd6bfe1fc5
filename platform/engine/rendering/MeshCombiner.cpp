/*
 * Gathers the meshes below an object with their transforms into root space, merges them through
 * CombineMeshes and puts the result on the root. Part renderers are switched off along the way, so
 * the same geometry isn't drawn twice.
 */
#include "platform/engine/rendering/MeshCombiner.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {

int MeshCombiner::CombineChildren(GameObject& root) {
    const Matrix4x4 toRoot = root.transform()->worldToLocalMatrix();
    std::vector<CombineInstance> parts;
    std::vector<std::shared_ptr<Mesh>> keepAlive;
    std::shared_ptr<Material> firstMaterial;
    MeshFilter* own = root.GetComponent<MeshFilter>();
    for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>()) {
        // Skipping the root's own filter makes a second call replace the earlier result instead of
        // merging it in again.
        if (filter == own || !filter->sharedMesh()) {
            continue;
        }
        // CombineInstance holds a raw pointer; this reference keeps the mesh alive until the
        // merge.
        keepAlive.push_back(filter->sharedMesh());
        parts.push_back(
            {filter->sharedMesh().get(), toRoot * filter->transform()->localToWorldMatrix()});
        if (auto* renderer = filter->GetComponent<MeshRenderer>()) {
            if (!firstMaterial) {
                firstMaterial = renderer->sharedMaterial();
            }
            renderer->SetEnabled(false);
        }
    }
    if (parts.empty()) {
        return 0;
    }
    if (own == nullptr) {
        own = root.AddComponent<MeshFilter>();
    }
    own->SetSharedMesh(std::make_shared<Mesh>(CombineMeshes(parts, root.name() + " (Combined)")));
    auto* renderer = root.GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        renderer = root.AddComponent<MeshRenderer>();
    }
    // A material already on the root wins over the first non-null one found among the parts.
    if (!renderer->sharedMaterial()) {
        renderer->SetSharedMaterial(firstMaterial);
    }
    return static_cast<int>(parts.size());
}

}  // namespace sv
