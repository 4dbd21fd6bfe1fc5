#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Math.h"
#include "platform/engine/rendering/Mesh.h"

namespace sv {

// A triangle mesh as the planet hands it to drawing: positions, per-vertex colours,
// 16-bit triangle indices and smooth per-vertex normals.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<std::uint16_t> triangles;
    std::vector<Vector3> normals;

    // Smooth normals: each vertex takes the area-weighted mean of the normals of the
    // triangles that use it; an unused vertex gets the zero vector.
    void RecalculateNormals();

    // One mesh holding all given meshes, their indices offset past the vertices before them.
    // Throws std::length_error when the result would need more than 16-bit indices.
    static MeshData Combine(const std::vector<MeshData>& meshes);

    // The engine mesh the window draws: the same vertices, colours, normals and triangles.
    Mesh ToMesh(std::string name) const;
};

}  // namespace sv
