#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/rendering/Mesh.h"

namespace sv {

// A mesh kept as a loadable asset, shared by every filter that shows it.
class MeshAsset : public Object {
public:
    static std::unique_ptr<Object> Make(std::shared_ptr<Mesh> mesh) {
        auto asset = std::unique_ptr<MeshAsset>(new MeshAsset());
        asset->SetName(mesh->name);
        asset->mesh = std::move(mesh);
        return asset;
    }

    std::shared_ptr<Mesh> mesh;

private:
    MeshAsset() = default;
};

}  // namespace sv
