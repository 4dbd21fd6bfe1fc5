#pragma once

#include <cstdint>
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

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    Bounds bounds() const;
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
