/*
 * Checks that the members of a decoded record agree with each other and throws PlanetFileError at
 * the first rule broken. The checks change nothing in the record and share no state, but their
 * order matters, as the face count relies on the index check before it. Members may be absent: a
 * missing list of indices, areas or colours skips its own check, while a list that others are
 * measured against counts as empty.
 */
#include "game/worldmap/PlanetRecordValidator.h"

#include <string>
#include <string_view>
#include <vector>

#include "game/worldmap/PlanetFileError.h"

namespace sv {
namespace {

// Absent counts as 0, so a record with indices but no vertices fails at its first index.
template <class T>
std::size_t SizeOf(const std::optional<std::vector<T>>& member) {
    return member ? member->size() : 0;
}

void CheckIndicesBelow(std::string_view name,
                       const std::optional<std::vector<std::uint16_t>>& indices,
                       std::size_t vertexCount) {
    if (!indices) {
        return;
    }
    for (const std::uint16_t index : *indices) {
        if (index >= vertexCount) {
            throw PlanetFileError("Planet data " + std::string(name) + " index " +
                                  std::to_string(index) + " is not below the vertex count " +
                                  std::to_string(vertexCount));
        }
    }
}

}  // namespace

// ValidateIndices has to run before ValidateFacesPerVertex, which uses the triangle entries as
// positions in a vector without checking them again.
void PlanetRecordValidator::Validate(const SerializedWorldMap& record) {
    ValidateIndices(record);
    ValidateFacesPerVertex(record);
    ValidateTriangleAreas(record);
    ValidateEdgeVertexAreas(record);
    ValidateAreaColors(record);
}

void PlanetRecordValidator::ValidateIndices(const SerializedWorldMap& record) {
    const std::size_t vertexCount = SizeOf(record.vertices);
    CheckIndicesBelow("triangles", record.triangles, vertexCount);
    CheckIndicesBelow("edgeVertices", record.edgeVertices, vertexCount);
}

void PlanetRecordValidator::ValidateFacesPerVertex(const SerializedWorldMap& record) {
    if (!record.triangles) {
        return;
    }
    std::vector<std::uint32_t> corners(SizeOf(record.vertices), 0);
    for (const std::uint16_t index : *record.triangles) {
        // Counts how often a vertex is named in the triangles. Exactly kMaxFacesPerVertex uses
        // pass and the next one throws; a face that names a vertex twice counts twice.
        if (++corners[index] > kMaxFacesPerVertex) {
            throw PlanetFileError("Planet data vertex " + std::to_string(index) +
                                  " is shared by more than " + std::to_string(kMaxFacesPerVertex) +
                                  " faces");
        }
    }
}

void PlanetRecordValidator::ValidateTriangleAreas(const SerializedWorldMap& record) {
    if (!record.triangleAreas) {
        return;
    }
    // A list that is present must hold at least one area, whereas an absent list was let through
    // above.
    if (record.triangleAreas->empty()) {
        throw PlanetFileError("Planet data has no areas");
    }
    // Kept in 64 bits, as two large 32-bit counts can already add up to more than 32 bits hold.
    std::int64_t sum = 0;
    for (std::size_t area = 0; area < record.triangleAreas->size(); ++area) {
        const std::int32_t count = (*record.triangleAreas)[area];
        const std::string where = "Planet data triangleAreas entry " + std::to_string(count) +
                                  " of area " + std::to_string(area);
        if (count < 0) {
            throw PlanetFileError(where + " is negative");
        }
        if (count == 0) {
            throw PlanetFileError(where + " leaves the area without faces");
        }
        // An entry counts triangle indices, not faces: 12 stands for four faces, and 10 would cut
        // one apart.
        if (count % 3 != 0) {
            throw PlanetFileError(where + " is not a multiple of 3");
        }
        sum += count;
    }
    const std::size_t triangles = SizeOf(record.triangles);
    // Areas may use fewer entries than there are. Areas of 6 and 9 need 15, so 18 entries pass
    // with 3 left over, and 12 throw.
    if (sum > static_cast<std::int64_t>(triangles)) {
        throw PlanetFileError("Planet data triangleAreas sum " + std::to_string(sum) +
                              " runs past the " + std::to_string(triangles) + " triangles entries");
    }
}

void PlanetRecordValidator::ValidateEdgeVertexAreas(const SerializedWorldMap& record) {
    if (!record.edgeVertexAreas) {
        return;
    }
    std::int64_t sum = 0;
    for (const std::int32_t count : *record.edgeVertexAreas) {
        // Zero is accepted here, unlike in triangleAreas, so an area may have no edge vertices.
        if (count < 0) {
            throw PlanetFileError("Planet data edgeVertexAreas entry " + std::to_string(count) +
                                  " is negative");
        }
        sum += count;
    }
    const std::size_t edgeVertices = SizeOf(record.edgeVertices);
    // Here the sum must match exactly: counts of 2, 0 and 3 need five edgeVertices entries, no
    // more and no fewer.
    if (sum != static_cast<std::int64_t>(edgeVertices)) {
        throw PlanetFileError("Planet data edgeVertexAreas sum " + std::to_string(sum) +
                              " differs from the " + std::to_string(edgeVertices) +
                              " edgeVertices entries");
    }
}

void PlanetRecordValidator::ValidateAreaColors(const SerializedWorldMap& record) {
    if (!record.areaColors || !record.triangleAreas) {
        return;
    }
    // Spare colours are accepted: three areas pass with three or five colours and fail with two.
    if (record.areaColors->size() < record.triangleAreas->size()) {
        throw PlanetFileError("Planet data areaColors holds " +
                              std::to_string(record.areaColors->size()) + " colours for " +
                              std::to_string(record.triangleAreas->size()) + " areas");
    }
}

}  // namespace sv
