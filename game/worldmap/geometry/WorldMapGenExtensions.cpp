/*
 * Reads positions for faces and edges out of a vertex list, appends vertices to it, and keeps the
 * two-slot record of the faces on an edge. The position readers use checked access, so a bad index
 * throws std::out_of_range. The pair functions return a changed copy, which the caller has to
 * store back.
 */
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

#include <stdexcept>

namespace sv {

Vector3 WorldMapGenExtensions::FaceNormal(const Face& face, const std::vector<Vector3>& vertices) {
    const Vector3& x = vertices.at(face.X);
    const Vector3 cross = Vector3::Cross(vertices.at(face.Y) - x, vertices.at(face.Z) - x);
    // The cross product's length is twice the triangle's area, so slivers fall below the threshold
    // and avoid a division by nearly zero.
    const float length = cross.magnitude();
    return length > 0.00001f ? cross / length : Vector3::zero();
}

// The plain average of the corners, not pushed out to the sphere.
Vector3 WorldMapGenExtensions::Center(const Face& face, const std::vector<Vector3>& vertices) {
    const Vector3& a = vertices.at(face.X);
    const Vector3& b = vertices.at(face.Y);
    const Vector3& c = vertices.at(face.Z);
    return Vector3{(a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f, (a.z + b.z + c.z) / 3.0f};
}

std::pair<Vector3, Vector3> WorldMapGenExtensions::ToVectorPair(
    const Edge& edge, const std::vector<Vector3>& vertices) {
    return {vertices.at(edge.A), vertices.at(edge.B)};
}

Vector3 WorldMapGenExtensions::AsDeltaVector(const Edge& edge,
                                             const std::vector<Vector3>& vertices) {
    return vertices.at(edge.B) - vertices.at(edge.A);
}

std::uint16_t WorldMapGenExtensions::AppendVertex(std::vector<Vector3>& vertices,
                                                  const Vector3& position) {
    // Faces address vertices with 16 bits; a wrapped index would join unrelated triangles.
    if (vertices.size() >= 65536)
        throw std::length_error("A planet holds at most 65536 vertices");
    // Reached with at most 65535 vertices present, so the new index is at most 65535 and the cast
    // loses nothing.
    vertices.push_back(position);
    return static_cast<std::uint16_t>(vertices.size() - 1);
}

Vector3 WorldMapGenExtensions::SphereMidpoint(const Edge& edge,
                                              const std::vector<Vector3>& vertices) {
    const Vector3& a = vertices.at(edge.A);
    // For (1,0,0) and (0,1,0) the halfway point (0.5,0.5,0) becomes about (0.707,0.707,0).
    return Vector3::Normalize(a + (vertices.at(edge.B) - a) * 0.5f);
}

Face WorldMapGenExtensions::Other(const FacePair& pair, const Face& face) {
    return pair.first == face ? pair.second : pair.first;
}

FacePair WorldMapGenExtensions::TryAdd(const FacePair& pair, const Face& face) {
    // Tested before the slots, so adding a face that is already there changes nothing, even when
    // the pair is full.
    if (pair.first == face || pair.second == face)
        return pair;
    if (pair.first.IsEmpty())
        return {face, pair.second};
    if (pair.second.IsEmpty())
        return {pair.first, face};
    throw std::invalid_argument("Cannot add face to edge that already has two faces");
}

FacePair WorldMapGenExtensions::TryRemove(const FacePair& pair, const Face& face) {
    if (pair.first == face)
        return {pair.second, Face::Empty()};
    if (pair.second == face)
        return {pair.first, Face::Empty()};
    return pair;
}

int WorldMapGenExtensions::Count(const FacePair& pair) {
    return (pair.first.IsEmpty() ? 0 : 1) + (pair.second.IsEmpty() ? 0 : 1);
}

// Gives the empty face when both slots are empty, so callers check Count first if that matters.
Face WorldMapGenExtensions::First(const FacePair& pair) {
    return pair.first.IsEmpty() ? pair.second : pair.first;
}

}  // namespace sv
