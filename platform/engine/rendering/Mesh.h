#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Math.h"

namespace sv {

// A triangle mesh: positions, optional normals, colours and uvs, indices, and the names of
// its blend shapes (their weights live on the skinned renderer).
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;
    std::vector<std::string> blendShapeNames;

    // Bounds set by hand (a shader that draws past the vertices), kept until recalculated.
    std::optional<Bounds> customBounds;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // The bounds set by hand, else the box around the vertices.
    Bounds bounds() const;
    void SetBounds(const Bounds& value) { customBounds = value; }
    void RecalculateBounds() { customBounds.reset(); }
    // Smooth normals: area-weighted mean of the faces around each vertex.
    void RecalculateNormals();
};

// One part of a combined mesh: the source and where it sits in the result's space.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform;
};

// Merges the parts into one mesh, indices offset past the vertices before them.
Mesh CombineMeshes(const std::vector<CombineInstance>& parts, std::string name = "Combined Mesh");

}  // namespace sv
