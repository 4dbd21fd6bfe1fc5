/*
 * Walks each area's border loops edge by edge and replaces a sharp corner with a short straight
 * cut. A loop runs from B to A of each edge, so the corner between two entries is the first one's
 * A and the second one's B. Each cut appends two vertices and some faces, and hands back three
 * entries that keep this direction, so the walk can go on over its own output. Replaced faces are
 * only noted until all loops of the area are done.
 */
#include "game/worldmap/generator/CoastlineRounding.h"

#include <cmath>

#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

using Ext = WorldMapGenExtensions;

// Degrees from d0 to d1, negative when they turn clockwise about `axis`.
float SignedTurn(const Vector3& d0, const Vector3& d1, const Vector3& axis) {
    const float denominator = std::sqrt(d0.sqrMagnitude() * d1.sqrMagnitude());
    float angle = 0.0f;
    if (denominator >= 1e-15f) {
        // Rounding can push the cosine of parallel edges just past 1, where acos would return NaN.
        // Edges of almost no length count as no turn.
        const float cosine = Mathf::Clamp(Vector3::Dot(d0, d1) / denominator, -1.0f, 1.0f);
        angle = std::acos(cosine) * Mathf::Rad2Deg;
    }
    return Vector3::Dot(axis, Vector3::Cross(d0, d1)) < 0.0f ? -angle : angle;
}

}  // namespace

void CoastlineRounding::RoundCorners(const MultimeshIcoSphere& sphere) {
    SwmDebug::Clear(DebugItemType::BorderEdges | DebugItemType::EdgeLoops);
    for (const auto& area : sphere.SubMeshes()) {
        FaceSet facesToRemove;
        area->FindOuterBorderLoops(vertices_);
        for (EdgeLoop& loop : area->OuterBorderLoops)
            RoundLoop(*area, loop, facesToRemove);
        // Removal waits until here because a face added at one corner may itself be cut at the
        // next; by now both the old and such new faces are in the list.
        std::erase_if(area->Faces, [&](const Face& f) { return facesToRemove.contains(f); });
    }
}

void CoastlineRounding::RoundLoop(Submesh& area, EdgeLoop& loop, FaceSet& facesToRemove) {
    std::size_t i = 0;
    while (i < loop.size()) {
        const EdgeOnLoop ef0 = loop[i];
        const EdgeOnLoop ef1 = loop[(i + 1) % loop.size()];
        std::size_t next = i + 1;
        // Two border edges of one face leave no inner vertex to fan around: the vertex opposite
        // ef0 would be the far end of ef1, and the new faces would collapse.
        if (!(ef0.Face == ef1.Face) && !dontRoundVertices_.contains(ef1.Edge.B)) {
            if (auto replacement = TrySmoothenCorner(area, ef0, ef1, facesToRemove)) {
                // Two entries become three: a cut at i = 3 fills 3, 4 and 5, and the walk resumes
                // at 5.
                Ext::ReplaceRange(loop, i, 2, *replacement);
                // Go on at the last new entry: its far end is the next corner's neighbour.
                next = i + 2;
            }
        }
        i = next;
    }
}

std::optional<EdgeLoop> CoastlineRounding::TrySmoothenCorner(Submesh& area, const EdgeOnLoop& ef0,
                                                             const EdgeOnLoop& ef1,
                                                             FaceSet& facesToRemove) {
    const Vector3 d0 = Ext::AsDeltaVector(ef0.Edge, vertices_);
    const Vector3 d1 = Ext::AsDeltaVector(ef1.Edge, vertices_);
    const float angle = SignedTurn(d0, d1, Ext::FaceNormal(ef0.Face, vertices_));
    if (std::abs(angle) < settings_.AngleSmoothingThreshold)
        return std::nullopt;
    // The area lies left of each border edge, so a clockwise turn is a corner sticking out.
    return angle < 0.0f ? SmoothenOuterCorner(area, ef0, ef1, facesToRemove)
                        : SmoothenInnerCorner(area, ef0, ef1, facesToRemove);
}

CoastlineRounding::Cut CoastlineRounding::MakeCut(const EdgeOnLoop& ef0, const EdgeOnLoop& ef1,
                                                  FaceSet& facesToRemove) {
    // The amount is the share of each edge that is cut off. At 0.25, t is 0.75 and the cut points
    // lie three quarters of the way to the corner; at 1 they fall on the neighbours.
    const float t = Mathf::Clamp01(1.0f - settings_.AngleSmoothingAmount);
    Cut cut{ef1.Edge.B, ef0.Edge.B, ef1.Edge.A, 0, 0};
    // Positions are copied because appending can reallocate the vertex array.
    const Vector3 corner = vertices_.at(cut.corner);
    const Vector3 far0 = vertices_.at(cut.far0);
    const Vector3 far1 = vertices_.at(cut.far1);
    cut.p0 = Ext::AppendVertex(vertices_, far0 + (corner - far0) * t);
    cut.p1 = Ext::AppendVertex(vertices_, far1 + (corner - far1) * t);
    facesToRemove.insert(ef0.Face);
    facesToRemove.insert(ef1.Face);
    return cut;
}

EdgeLoop CoastlineRounding::SmoothenOuterCorner(Submesh& area, const EdgeOnLoop& ef0,
                                                const EdgeOnLoop& ef1, FaceSet& facesToRemove) {
    const Cut c = MakeCut(ef0, ef1, facesToRemove);
    const std::uint16_t L = ef0.FaceVertex();
    // The corner vertex is in none of the three faces, so the tip disappears. All of them meet at
    // ef0's face vertex.
    const Face near1{L, c.far1, c.p1}, middle{L, c.p1, c.p0}, near0{L, c.p0, c.far0};
    area.Faces.insert(area.Faces.end(), {near1, middle, near0});
    SwmDebug::Add(vertices_.at(c.corner), DebugItemType::OuterCorners, Color::yellow(), 0.07f);
    return {{Edge(c.p0, c.far0), near0}, {Edge(c.p1, c.p0), middle}, {Edge(c.far1, c.p1), near1}};
}

EdgeLoop CoastlineRounding::SmoothenInnerCorner(Submesh& area, const EdgeOnLoop& ef0,
                                                const EdgeOnLoop& ef1, FaceSet& facesToRemove) {
    const Cut c = MakeCut(ef0, ef1, facesToRemove);
    const std::uint16_t L0 = ef0.FaceVertex();
    const std::uint16_t L1 = ef1.FaceVertex();
    // Both old faces are split at their cut point and the notch triangle fills the space between,
    // so the corner vertex stays in use but is no longer on the border.
    const Face outer0{c.far0, L0, c.p0}, notch{c.p0, c.corner, c.p1}, outer1{c.p1, L1, c.far1};
    area.Faces.insert(area.Faces.end(),
                      {outer0, Face{c.p0, L0, c.corner}, notch, Face{c.corner, L1, c.p1}, outer1});
    const DebugItemType kind = DebugItemType::InnerCorners;
    SwmDebug::Add(vertices_.at(c.corner), kind, Color::red(), 0.05f);
    SwmDebug::Add(vertices_.at(c.far0), kind, Color::cyan(), 0.03f);
    SwmDebug::Add(vertices_.at(c.far1), kind, Color::green(), 0.03f);
    SwmDebug::Add(vertices_.at(c.p0), kind, Color::cyan(), 0.04f);
    SwmDebug::Add(vertices_.at(c.p1), kind, Color::green(), 0.04f);
    SwmDebug::Add(vertices_.at(L0), kind, Color::yellow(), 0.04f);
    SwmDebug::Add(vertices_.at(L1), kind, Color::magenta(), 0.04f);
    return {{Edge(c.p0, c.far0), outer0}, {Edge(c.p1, c.p0), notch}, {Edge(c.far1, c.p1), outer1}};
}

}  // namespace sv
