/*
 * Turns a generated sphere into a planet record, a record into the lobby's run-time planet, and
 * that planet into meshes. FromSphere joins the areas' faces and coast vertices into flat arrays
 * with a count per area; ToRuntimeData cuts them apart again by adding up the same counts, so
 * arrays and counts must keep one area order. Both pass the record through PlanetRecordValidator,
 * the first on its result, the second before slicing. ToAreaMeshes works on what ToRuntimeData
 * returns.
 */
#include "game/worldmap/SerializedWorldMap.h"

#include <filesystem>

#include "game/worldmap/FileBytes.h"
#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/PlanetRecordValidator.h"
#include "game/worldmap/RuntimeAreaBuilder.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"
#include "game/worldmap/geometry/Submesh.h"
#include "platform/engine/Resources.h"

namespace sv {
namespace {

// Raw-bytes resources live in the engine's assets folder as "<path>.bytes".
std::optional<std::filesystem::path> ResourceFile(const std::string& resourcePath) {
    const std::filesystem::path root = Resources::assetsRoot();
    if (root.empty()) {
        return std::nullopt;
    }
    return root / (resourcePath + ".bytes");
}

// New indices run from 0 to 65534. Tables looked up by an arbitrary 16-bit value take one entry
// more, 65536.
constexpr std::size_t kMaxVertices = 65535;
// One below the unreached marker, so a capped distance still reads as reached.
constexpr std::uint16_t kFurthestDistance = FaceAndMetadata::kUnreachedDistance - 1;

// Old vertex index to its index among the vertices some face uses, in vertex order.
std::vector<std::int32_t> CompactVertices(const std::vector<Vector3>& vertices,
                                          const std::vector<std::shared_ptr<Submesh>>& areas,
                                          std::vector<Vector3>& kept) {
    // Two passes: -1 means unused, 0 first marks a used vertex, then the second pass writes the
    // final index. With five vertices and faces using 0, 2 and 4, the map ends as 0, -1, 1, -1, 2.
    std::vector<std::int32_t> map(vertices.size(), -1);
    for (const auto& area : areas) {
        for (const Face& face : area->Faces) {
            for (const std::uint16_t v : face.VerticesCw()) {
                if (v >= vertices.size()) {
                    throw PlanetFileError("Planet face uses vertex " + std::to_string(v) + " of " +
                                          std::to_string(vertices.size()));
                }
                map[v] = 0;
            }
        }
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (map[i] < 0) {
            continue;
        }
        if (kept.size() == kMaxVertices) {
            throw PlanetFileError("Planet needs more than 65535 vertices");
        }
        map[i] = static_cast<std::int32_t>(kept.size());
        kept.push_back(vertices[i]);
    }
    return map;
}

// A loop vertex that no face uses has nowhere to go in the file.
std::uint16_t Remapped(const std::vector<std::int32_t>& map, std::uint16_t v) {
    // The range test comes first because map[v] is unchecked.
    if (v >= map.size() || map[v] < 0) {
        throw PlanetFileError("Planet coast vertex " + std::to_string(v) + " is on no face");
    }
    return static_cast<std::uint16_t>(map[v]);
}

// Appends the area's loop vertices not stored yet (each coast vertex is stored once over the
// whole planet) and gives how many it added: the area's count must be what it actually added,
// not its loops' length, or the slices drift off the list.
std::int32_t AppendCoast(const Submesh& area, const std::vector<std::int32_t>& map,
                         std::vector<bool>& onCoast, std::vector<std::uint16_t>& edgeVertices) {
    const std::size_t before = edgeVertices.size();
    for (const EdgeLoop& loop : area.OuterBorderLoops) {
        for (const EdgeOnLoop& entry : loop) {
            // Consecutive loop edges repeat their common vertex, and onCoast drops the repeat. If
            // area 0 has edges 5-6 and 6-7 it adds 5, 6, 7 and counts 3; area 1 with 6-7 and 7-8
            // then adds only 8 and counts 1.
            for (const std::uint16_t v : {entry.Edge.A, entry.Edge.B}) {
                const std::uint16_t index = Remapped(map, v);
                if (!onCoast[index]) {
                    onCoast[index] = true;
                    edgeVertices.push_back(index);
                }
            }
        }
    }
    return static_cast<std::int32_t>(edgeVertices.size() - before);
}

// The mesh with three vertices of its own per triangle, keeping positions and colours.
MeshData FlatCopy(const MeshData& shared) {
    // Each corner becomes a vertex with a 16-bit index, so 21,845 triangles (65,535 corners) are
    // the most that fit.
    if (shared.triangles.size() > kMaxVertices + 1) {
        throw PlanetFileError("Planet area has too many faces for flat shading");
    }
    MeshData flat;
    flat.vertices.reserve(shared.triangles.size());
    flat.colors.reserve(shared.triangles.size());
    for (const std::uint16_t v : shared.triangles) {
        flat.triangles.push_back(static_cast<std::uint16_t>(flat.vertices.size()));
        flat.vertices.push_back(shared.vertices.at(v));
        flat.colors.push_back(shared.colors.at(v));
    }
    // Has to follow the copying: normals come from the new vertices, which no two triangles share.
    flat.RecalculateNormals();
    return flat;
}

// The reference points into the record, which must outlive it. An empty array passes; only an
// absent one throws.
template <class T>
const std::vector<T>& Required(const std::optional<std::vector<T>>& member, const char* name) {
    if (!member) {
        throw PlanetFileError(std::string("Planet data has no ") + name + ", which the map needs");
    }
    return *member;
}

// Extra entries pass here; too few would let the per-area loop in ToRuntimeData read past the end.
template <class T>
void RequireAtLeast(const std::vector<T>& member, const char* name, std::size_t areas) {
    if (member.size() < areas) {
        throw PlanetFileError(std::string("Planet data ") + name + " holds " +
                              std::to_string(member.size()) + " entries for " +
                              std::to_string(areas) + " areas");
    }
}

}  // namespace

SerializedWorldMap SerializedWorldMap::FromSphere(const MultimeshIcoSphere& source,
                                                  std::span<const std::int32_t> areaColors) {
    const std::vector<std::shared_ptr<Submesh>> areas = source.SubMeshes();
    SerializedWorldMap record;
    std::vector<Vector3> kept;
    // Runs before the faces are written: it rejects out-of-range vertices and marks all the used
    // ones, so the unchecked map[v] below gives a real index.
    const std::vector<std::int32_t> map = CompactVertices(source.vertices, areas, kept);
    record.vertices = std::move(kept);

    // emplace makes each array present even when there are no areas, so it is empty rather than
    // absent.
    auto& triangles = record.triangles.emplace();
    auto& triangleAreas = record.triangleAreas.emplace();
    auto& edgeVertices = record.edgeVertices.emplace();
    auto& edgeVertexAreas = record.edgeVertexAreas.emplace();
    auto& colors = record.areaColors.emplace();
    // Shared by all areas, so a vertex on two coasts goes to the area that comes first.
    std::vector<bool> onCoast(kMaxVertices + 1, false);
    for (const auto& area : areas) {
        for (const Face& face : area->Faces) {
            for (const std::uint16_t v : face.VerticesCw()) {
                triangles.push_back(static_cast<std::uint16_t>(map[v]));
            }
        }
        triangleAreas.push_back(static_cast<std::int32_t>(3 * area->Faces.size()));

        edgeVertexAreas.push_back(AppendCoast(*area, map, onCoast, edgeVertices));
        // Colours go by the area's own Index, not its place in this loop: Index 3 needs at least
        // four colours.
        if (area->Index >= areaColors.size()) {
            throw PlanetFileError("Planet area " + std::to_string(area->Index) + " has no colour");
        }
        colors.push_back(static_cast<std::uint16_t>(areaColors[area->Index]));
    }
    PlanetRecordValidator::Validate(record);
    return record;
}

RuntimePlanetData SerializedWorldMap::ToRuntimeData(const SerializedWorldMap& source) {
    const auto& vertices = Required(source.vertices, "vertices");
    const auto& triangles = Required(source.triangles, "triangles");
    const auto& triangleAreas = Required(source.triangleAreas, "triangleAreas");
    const auto& edgeVertices = Required(source.edgeVertices, "edgeVertices");
    const auto& edgeVertexAreas = Required(source.edgeVertexAreas, "edgeVertexAreas");
    const auto& areaColors = Required(source.areaColors, "areaColors");
    RequireAtLeast(edgeVertexAreas, "edgeVertexAreas", triangleAreas.size());
    RequireAtLeast(areaColors, "areaColors", triangleAreas.size());
    // Every slice below trusts the counts; a record built in memory gets the reader's checks.
    PlanetRecordValidator::Validate(source);

    RuntimePlanetData data;
    data.vertices = vertices;
    data.areas.resize(triangleAreas.size());
    // The builder keeps a reference to data.vertices and sizes its buckets from it, so the list
    // must be filled before this and left unchanged while the builder is in use.
    RuntimeAreaBuilder builder(data.vertices);
    // Running offsets into the flat arrays. With triangleAreas 60 and 30, area 0 takes entries 0
    // to 59 and area 1 takes 60 to 89.
    std::size_t triangleStart = 0;
    std::size_t edgeStart = 0;
    for (std::size_t a = 0; a < triangleAreas.size(); ++a) {
        RuntimePlanetAreaData& area = data.areas[a];
        area.areaIdx = static_cast<std::uint16_t>(a);
        const auto triangleCount = static_cast<std::size_t>(triangleAreas[a]);
        builder.Build(std::span(triangles).subspan(triangleStart, triangleCount), area);
        triangleStart += triangleCount;
        // Needs the neighbours Build has just filled in. The whole record goes along because a
        // coast vertex between two areas may be stored in the other one's slice.
        area.surfaceFaces = FloodFillDistances(source, std::move(area.surfaceFaces));

        const auto edgeCount = static_cast<std::size_t>(edgeVertexAreas[a]);
        area.edgeVertices.assign(
            edgeVertices.begin() + static_cast<std::ptrdiff_t>(edgeStart),
            edgeVertices.begin() + static_cast<std::ptrdiff_t>(edgeStart + edgeCount));
        edgeStart += edgeCount;
        area.color = areaColors[a];
    }
    return data;
}

std::vector<FaceAndMetadata> SerializedWorldMap::FloodFillDistances(
    const SerializedWorldMap& source, std::vector<FaceAndMetadata> faces) {
    // One flag per possible 16-bit index, so the lookups need no range check. Without edgeVertices
    // no flag is set and every face stays unreached.
    std::vector<bool> coast(kMaxVertices + 1, false);
    if (source.edgeVertices) {
        for (const std::uint16_t v : *source.edgeVertices) {
            coast[v] = true;
        }
    }
    // Entries are read by position and not removed. A face enters once at most, when it loses the
    // unreached marker, so the reserved size is enough.
    std::vector<std::size_t> queue;
    queue.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Face& face = faces[i].face;
        const bool touchesCoast = coast[face.X] || coast[face.Y] || coast[face.Z];
        faces[i].distanceToEdge = touchesCoast ? 0 : FaceAndMetadata::kUnreachedDistance;
        if (touchesCoast) {
            queue.push_back(i);
        }
    }
    // Faces are taken in order of distance, so the first value a face gets is its smallest: coast
    // faces have 0, their neighbours 1, the next ring 2.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const FaceAndMetadata& taken = faces[queue[next]];
        const auto distance =
            static_cast<std::uint16_t>(std::min<int>(taken.distanceToEdge + 1, kFurthestDistance));
        for (const std::uint16_t n : taken.neighbours) {
            // Neighbours are positions in `faces`, so the wave stays within the list passed in; a
            // position past its end is skipped.
            if (n < faces.size() &&
                faces[n].distanceToEdge == FaceAndMetadata::kUnreachedDistance) {
                faces[n].distanceToEdge = distance;
                queue.push_back(n);
            }
        }
    }
    return faces;
}

std::vector<MeshData> SerializedWorldMap::ToAreaMeshes(const RuntimePlanetData& source,
                                                       bool flatShading) {
    std::vector<MeshData> meshes;
    meshes.reserve(source.areas.size());
    const int areaCount = static_cast<int>(source.areas.size());
    for (int k = 0; k < areaCount; ++k) {
        const RuntimePlanetAreaData& area = source.areas[static_cast<std::size_t>(k)];
        std::vector<Vector3> coast;
        coast.reserve(area.edgeVertices.size());
        for (const std::uint16_t v : area.edgeVertices) {
            coast.push_back(source.vertices.at(v));
        }
        // The area's triangles index the planet's whole vertex list, so that list is passed in
        // full.
        MeshData mesh =
            Submesh::GenerateAreaMesh(source.vertices, area.allTriangles, coast, k, areaCount);
        // Without std::move the conditional would copy the mesh, as its other branch is a
        // temporary.
        meshes.push_back(flatShading ? FlatCopy(mesh) : std::move(mesh));
    }
    return meshes;
}

std::optional<SerializedWorldMap> SerializedWorldMap::LoadFromResource(const std::string& path) {
    const auto file = ResourceFile(path);
    const auto bytes = file ? ReadFileBytes(*file) : std::nullopt;
    // No assets root, an unreadable file and an empty one all end in the same error. An
    // absent-record marker is no error here: Deserialize's std::nullopt goes on to the caller.
    if (!bytes || bytes->empty()) {
        throw PlanetFileError("Could not load resource " + path);
    }
    return Deserialize(*bytes);
}

}  // namespace sv
