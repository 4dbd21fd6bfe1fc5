/*
 * Computes smooth normals for a planet mesh, merges several meshes into one index space and copies
 * a mesh into the engine's type. The per-vertex lists are matched by position, so they have to
 * stay aligned with the vertices.
 */
#include "game/worldmap/geometry/MeshData.h"

#include <cstddef>
#include <stdexcept>

namespace sv {

void MeshData::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    // The bound skips an incomplete triple at the end of the list.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // An index past the vertices throws std::out_of_range from at() below, before the
        // unchecked writes to normals, which has the same length.
        const std::uint16_t a = triangles[i];
        const std::uint16_t b = triangles[i + 1];
        const std::uint16_t c = triangles[i + 2];
        // The unnormalised cross product weighs each triangle by its area.
        const Vector3 n =
            Vector3::Cross(vertices.at(b) - vertices.at(a), vertices.at(c) - vertices.at(a));
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals)
        n = n.normalized();
}

MeshData MeshData::Combine(const std::vector<MeshData>& meshes) {
    std::size_t total = 0;
    for (const MeshData& m : meshes)
        total += m.vertices.size();
    // Exactly 65536 vertices still fit, as the highest index is then 65535.
    if (total > 65536)
        throw std::length_error("Combined mesh needs more than 65536 vertices");

    MeshData result;
    for (const MeshData& m : meshes) {
        // The offset is the number of vertices already merged: after a mesh of 12 vertices, index
        // 3 of the next mesh becomes 15.
        const auto offset = static_cast<std::uint16_t>(result.vertices.size());
        result.vertices.insert(result.vertices.end(), m.vertices.begin(), m.vertices.end());
        // A mesh without colours or normals contributes defaults so the lists stay aligned.
        for (std::size_t i = 0; i < m.vertices.size(); ++i) {
            result.colors.push_back(i < m.colors.size() ? m.colors[i] : Color::white());
            result.normals.push_back(i < m.normals.size() ? m.normals[i] : Vector3::zero());
        }
        for (const std::uint16_t t : m.triangles)
            result.triangles.push_back(static_cast<std::uint16_t>(t + offset));
    }
    return result;
}

Mesh MeshData::ToMesh(std::string name) const {
    Mesh mesh;
    mesh.name = std::move(name);
    mesh.vertices = vertices;
    mesh.colors = colors;
    mesh.normals = normals;
    mesh.triangles.assign(triangles.begin(), triangles.end());
    // Only the count is compared: normals that match the vertices in number are passed on as they
    // are, and otherwise the engine mesh computes its own from the triangles assigned above.
    if (mesh.normals.size() != mesh.vertices.size()) {
        mesh.RecalculateNormals();
    }
    return mesh;
}

}  // namespace sv
