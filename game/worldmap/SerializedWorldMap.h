#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/worldmap/FaceAndMetadata.h"
#include "game/worldmap/RuntimePlanetData.h"
#include "game/worldmap/geometry/MeshData.h"
#include "platform/engine/math/Math.h"

namespace sv {

class MultimeshIcoSphere;

// A generator's area list: entries carrying the area's colour number, list position = area.
template <class AreaList>
concept AreaColorList = requires(const AreaList& list) {
    { list.begin()->Color } -> std::convertible_to<std::int32_t>;
};

// A finished planet as the generator hands it to the game: six counted arrays, stored in
// this order in the planet file. Any member may be absent (count -1 in the file).
struct SerializedWorldMap {
    // Vertices on (or near) the unit sphere; only those some triangle uses.
    std::optional<std::vector<Vector3>> vertices;
    // Three vertex indices per face, area 0's faces first.
    std::optional<std::vector<std::uint16_t>> triangles;
    // Per area, the number of `triangles` entries (3 x its faces); its length is the area count.
    std::optional<std::vector<std::int32_t>> triangleAreas;
    // The coast: vertices on the areas' border loops, area by area.
    std::optional<std::vector<std::uint16_t>> edgeVertices;
    // Per area, the number of `edgeVertices` entries.
    std::optional<std::vector<std::int32_t>> edgeVertexAreas;
    // Colour number of area k at entry k; colours begin at 1.
    std::optional<std::vector<std::uint16_t>> areaColors;

    // The one declaration of the members, in file order; the payload reader and writer walk it.
    template <class V>
    void Visit(V& v) {
        VisitMembers(*this, v);
    }
    template <class V>
    void Visit(V& v) const {
        VisitMembers(*this, v);
    }

    bool operator==(const SerializedWorldMap&) const = default;

    // Decompresses and reads a planet file's bytes; std::nullopt for the absent-record
    // marker. Throws PlanetFileError for anything that is not a well-formed planet.
    static std::optional<SerializedWorldMap> Deserialize(std::span<const std::uint8_t> bytes);
    // Reads a planet file from disk; "Could not load file " + path when it cannot be read.
    static std::optional<SerializedWorldMap> LoadFromFile(const std::string& path);
    // Reads a planet shipped as a raw-bytes resource ("Planets/Planet1").
    static std::optional<SerializedWorldMap> LoadFromResource(const std::string& path);
    // The record of a finished planet, its areas taken in ascending Index. `areaColors` holds
    // the colour of each area number. Throws PlanetFileError when the planet would need more
    // than 65,535 vertices, an area has no colour, or the result breaks a reader rule.
    static SerializedWorldMap FromSphere(const MultimeshIcoSphere& source,
                                         std::span<const std::int32_t> areaColors);
    template <AreaColorList AreaList>
    static SerializedWorldMap FromSphere(const MultimeshIcoSphere& source,
                                         const AreaList& areaConfig) {
        std::vector<std::int32_t> colors;
        for (const auto& area : areaConfig) {
            colors.push_back(area.Color);
        }
        return FromSphere(source, colors);
    }
    template <AreaColorList AreaList>
    static void Save(const std::string& path, const MultimeshIcoSphere& source,
                     const AreaList& areaConfig) {
        WriteFile(path, FromSphere(source, areaConfig));
    }

    // The planet as the lobby uses it. Throws PlanetFileError when a member the conversion
    // needs is absent or short, or the record breaks a reader rule.
    static RuntimePlanetData ToRuntimeData(const SerializedWorldMap& source);
    // `faces` with distanceToEdge filled in: breadth-first over neighbours from the faces
    // touching any coast vertex of the planet; faces no wave reaches get kUnreachedDistance.
    static std::vector<FaceAndMetadata> FloodFillDistances(const SerializedWorldMap& source,
                                                           std::vector<FaceAndMetadata> faces);
    // One mesh per area in area order, coloured by the distance to the area's own coast.
    // With `flatShading` every triangle gets vertices of its own, so each face shows its own
    // normal; files keep shared vertices, which the neighbours and the coast are read from.
    static std::vector<MeshData> ToAreaMeshes(const RuntimePlanetData& source,
                                              bool flatShading = false);

    // The planet file's bytes for a record (or the absent marker), as the writer stores them.
    static std::vector<std::uint8_t> Serialize(const std::optional<SerializedWorldMap>& record);
    // Writes the planet file at `path`, replacing any file there.
    static void WriteFile(const std::string& path, const SerializedWorldMap& record);

    // No legal planet reaches 2 MiB uncompressed; the reader stops well past that.
    static constexpr std::size_t kMaxPayloadBytes = 8 * 1024 * 1024;

private:
    template <class Self, class V>
    static void VisitMembers(Self& self, V& v) {
        v("vertices", self.vertices);
        v("triangles", self.triangles);
        v("triangleAreas", self.triangleAreas);
        v("edgeVertices", self.edgeVertices);
        v("edgeVertexAreas", self.edgeVertexAreas);
        v("areaColors", self.areaColors);
    }
};

}  // namespace sv
