#pragma once

#include "game/worldmap/SerializedWorldMap.h"

namespace sv {

// Checks that a decoded planet record is safe to slice and index: the run-time conversion
// trusts every count and index afterwards. Each rule applies to the members present (a
// short record, read for its area count only, passes on what it has).
class PlanetRecordValidator {
public:
    // Corners one vertex may stand at. The shipped planets reach 15; a file far past that is
    // no planet, and finding neighbours slows with the faces sharing a vertex.
    static constexpr std::size_t kMaxFacesPerVertex = 64;

    // Throws PlanetFileError naming the first rule the record breaks.
    static void Validate(const SerializedWorldMap& record);

private:
    static void ValidateIndices(const SerializedWorldMap& record);
    static void ValidateFacesPerVertex(const SerializedWorldMap& record);
    static void ValidateTriangleAreas(const SerializedWorldMap& record);
    static void ValidateEdgeVertexAreas(const SerializedWorldMap& record);
    static void ValidateAreaColors(const SerializedWorldMap& record);
};

}  // namespace sv
