/*
 * Reshapes a planet in place: it scales the shared vertices along their directions, hangs walls
 * under each area's coast, and can split the mesh so that no two faces share a vertex. The order
 * matters. Jitter takes a separate draw for each list entry, so running it after the walls would
 * pull copied rim vertices away from their originals. The walls look up loop entries by shared
 * vertex number, so they must be built before flat duplication renumbers the faces, and only then
 * does duplication cover the wall faces too.
 */
#include "game/worldmap/generator/SurfaceFinishing.h"

#include <stdexcept>
#include <string>

#include "game/worldmap/generator/SphericalWorldMapGenerator.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"
#include "platform/store/IRandom.h"

namespace sv {
namespace {

using Ext = WorldMapGenExtensions;

// One ring of walls under a loop: top vertices V0..Vn (Vn = V0), bottoms Bk = Vk * scale.
void HangSkirt(MultimeshIcoSphere& sphere, Submesh& area, const EdgeLoop& loop, float scale,
               bool ownTopVertices) {
    // Repeating the first index closes the ring: entries starting at 5, 8 and 9 give the rim 5, 8,
    // 9, 5 and so three wall segments. The loop must not be empty, because front() needs an
    // element.
    std::vector<std::uint16_t> rim;
    rim.reserve(loop.size() + 1);
    for (const EdgeOnLoop& entry : loop) {
        rim.push_back(entry.Edge.A);
    }
    rim.push_back(rim.front());

    auto& vertices = sphere.vertices;
    // The position is copied into a temporary first, since appending can reallocate the list and
    // leave a reference into it dangling.
    const auto top = [&](std::uint16_t v) {
        return ownTopVertices ? Ext::AppendVertex(vertices, Vector3(vertices[v])) : v;
    };
    // The closing rim entry gets a bottom vertex of its own as well, so a loop of 3 entries
    // appends 4 bottoms, plus 4 tops when the ring owns its top vertices.
    std::uint16_t previousBottom = Ext::AppendVertex(vertices, vertices[rim[0]] * scale);
    std::uint16_t previousTop = top(rim[0]);
    for (std::size_t k = 1; k < rim.size(); ++k) {
        const std::uint16_t bottom = Ext::AppendVertex(vertices, vertices[rim[k]] * scale);
        const std::uint16_t topK = top(rim[k]);
        // Each wall quad is split along the diagonal from the new top to the previous bottom, and
        // both triangles run round the quad in the same direction.
        area.Faces.push_back(Face(previousTop, topK, previousBottom));
        area.Faces.push_back(Face(topK, bottom, previousBottom));
        previousBottom = bottom;
        previousTop = topK;
    }
}

}  // namespace

void SurfaceFinishing::Jitter(SphericalWorldMapGenerator& generator, IRandom& random) {
    const JitterSettings& settings = generator.Config.Jitter;
    const float lower = 1.0f - settings.MaxJitter.Negative;
    const float upper = 1.0f + settings.MaxJitter.Positive;
    auto& vertices = generator.Vertices();
    // Negative 0.1 and Positive 0.2 give the range 0.9 to 1.2. The limits cross only when the two
    // settings add up to less than zero.
    if (!vertices.empty() && lower > upper) {
        throw std::invalid_argument("Jitter limits are inverted: lower " + std::to_string(lower) +
                                    " exceeds upper " + std::to_string(upper));
    }
    for (Vector3& vertex : vertices) {
        // The noise is sampled at the vertex's position before it moves. With r = 0.05, a curve
        // value of 0.2 and an upper limit of 1.1, the sum 1.25 is cut to 1.1.
        const float r = random.Range(-settings.RandomJitterAmount, settings.RandomJitterAmount);
        const float curve = settings.UsePerlinJitter
                                ? settings.PerlinJitterCurve.Evaluate(generator.NoiseValue(vertex))
                                : 0.0f;
        vertex *= Mathf::Clamp(1.0f + r + curve, lower, upper);
    }
}

void SurfaceFinishing::ExtrudeEdges(MultimeshIcoSphere& sphere,
                                    const SphericalWorldMapConfig& config) {
    sphere.RecalculateEdgeLoops();
    SwmDebug::Clear(DebugItemType::EdgeLoops | DebugItemType::BorderEdges);
    const auto areas = sphere.SubMeshes();
    // The copy has to be taken before any wall is added, because HangSkirt appends its faces to
    // the same Faces list.
    for (const auto& area : areas) {
        area->SurfaceFaces = area->Faces;
    }
    // The depth is a fraction of each rim vertex's distance from the centre: ExtrudeBy 0.1 puts a
    // bottom vertex at 0.9 of its top's radius.
    const float scale = 1.0f - config.Extrude.ExtrudeBy;
    const bool sharp = config.ShadingMode == WorldMapVertexLayout::SharpEdges;
    for (const auto& area : areas) {
        for (const EdgeLoop& loop : area->OuterBorderLoops) {
            if (loop.size() >= 3) {
                HangSkirt(sphere, *area, loop, scale, sharp);
            }
        }
    }
}

void SurfaceFinishing::DuplicateVerticesForShading(MultimeshIcoSphere& sphere,
                                                   const SphericalWorldMapConfig& config) {
    if (config.ShadingMode != WorldMapVertexLayout::Flat) {
        return;
    }
    const auto areas = sphere.SubMeshes();
    // Wall faces count here too. 21845 faces need 65535 vertices and fit, while one more needs
    // 65538 and throws.
    std::size_t faces = 0;
    for (const auto& area : areas) {
        faces += area->Faces.size();
    }
    // Checked before any face is renumbered, so a planet too large keeps its shared layout.
    if (3 * faces > 65536) {
        throw std::length_error("Flat layout needs " + std::to_string(3 * faces) +
                                " vertices, past 16-bit indices");
    }
    std::vector<Vector3> flat;
    flat.reserve(3 * faces);
    for (const auto& area : areas) {
        for (Face& face : area->Faces) {
            // The corners are appended in winding order, so consecutive numbers keep the face's
            // orientation: the first face becomes 0, 1, 2 and the second 3, 4, 5.
            const auto k = static_cast<int>(flat.size());
            for (const std::uint16_t v : face.VerticesCw()) {
                Ext::AppendVertex(flat, sphere.vertices.at(v));
            }
            face = Face(k, k + 1, k + 2, 0);
        }
    }
    // The old list is replaced only after the last face is rewritten, because the lookups above
    // still use the old numbers.
    sphere.vertices = std::move(flat);
}

}  // namespace sv
