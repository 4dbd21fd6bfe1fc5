/*
 * Computes bounds and normals for a triangle mesh and merges several meshes into one. Merging
 * bakes each part's transform into its vertices, so the result needs none, and falls back on
 * RecalculateNormals when the parts don't supply a full set.
 */
#include "platform/engine/rendering/Mesh.h"

namespace sv {

Bounds Mesh::bounds() const {
    if (customBounds) {
        return *customBounds;
    }
    Bounds b;
    if (vertices.empty()) {
        return b;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    b.SetMinMax(vertices.front(), vertices.front());
    for (const Vector3& v : vertices) {
        b.Encapsulate(v);
    }
    return b;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    // Testing i + 2 skips an incomplete triple at the end of the indices.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
            continue;
        }
        // The cross product's length is twice the face area: larger faces weigh more.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        n = Vector3::Normalize(n);
    }
}

Mesh CombineMeshes(const std::vector<CombineInstance>& parts, std::string name) {
    Mesh result;
    result.name = std::move(name);
    // Colours are all or nothing: one part without a colour per vertex drops them for the whole
    // result, which also makes the unchecked colors[i] below valid.
    bool allHaveColors = true;
    for (const auto& part : parts) {
        if (part.mesh != nullptr && part.mesh->colors.size() != part.mesh->vertices.size()) {
            allHaveColors = false;
        }
    }
    for (const auto& part : parts) {
        if (part.mesh == nullptr) {
            continue;
        }
        const Mesh& m = *part.mesh;
        // Taken before this part's vertices are added: after a part of 8 vertices, index 3 becomes
        // 11.
        const auto offset = static_cast<std::uint32_t>(result.vertices.size());
        for (std::size_t i = 0; i < m.vertices.size(); ++i) {
            result.vertices.push_back(part.transform.MultiplyPoint3x4(m.vertices[i]));
            if (i < m.normals.size()) {
                result.normals.push_back(
                    Vector3::Normalize(part.transform.MultiplyVector(m.normals[i])));
            }
            if (allHaveColors) {
                result.colors.push_back(m.colors[i]);
            }
            result.uv.push_back(i < m.uv.size() ? m.uv[i] : Vector2::zero());
        }
        for (const std::uint32_t index : m.triangles) {
            result.triangles.push_back(index + offset);
        }
    }
    // One missing normal shifts those after it out of step, so the whole set is rebuilt.
    if (result.normals.size() != result.vertices.size()) {
        result.RecalculateNormals();
    }
    return result;
}

}  // namespace sv
