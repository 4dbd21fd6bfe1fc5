#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/rendering/Mesh.h"

namespace sv {

// Holds the mesh a mesh renderer draws; `mesh()` makes this filter's own copy on first use.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        instanced_ = false;
    }
    std::shared_ptr<Mesh> mesh() {
        if (!instanced_) {
            mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
            instanced_ = true;
        }
        return mesh_;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool instanced_ = false;
};

}  // namespace sv
