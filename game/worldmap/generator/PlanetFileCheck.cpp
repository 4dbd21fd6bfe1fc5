/*
 * Converts a planet record to its run-time form and compares it with the sphere it came from. The
 * first failing area ends the check with an exception, and returning normally means that the
 * planet passed.
 */
#include "game/worldmap/generator/PlanetFileCheck.h"

#include <vector>

namespace sv {
namespace {

bool SamePositions(const Face& loaded, const std::vector<Vector3>& loadedVertices,
                   const Face& generated, const std::vector<Vector3>& generatedVertices) {
    // Positions are compared, not indices, because each face refers to its own vertex array. The
    // corners must also start at the same vertex: a rotated triangle counts as different.
    const auto a = loaded.VerticesCw();
    const auto b = generated.VerticesCw();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!loadedVertices.at(a[i]).Equals(generatedVertices.at(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string AreaText(std::size_t area) {
    return "Area " + std::to_string(area);
}

void CheckSurfaceMatches(std::size_t a, const RuntimePlanetData& data,
                         const std::vector<Face>& generated,
                         const std::vector<Vector3>& generatedVertices) {
    const auto& loaded = data.areas[a].surfaceFaces;
    // Equal counts are needed before the loop, which indexes both lists with the same i and so
    // also requires the same face order.
    if (loaded.size() != generated.size()) {
        throw PlanetRefusedError(AreaText(a) + " reads back with " + std::to_string(loaded.size()) +
                                 " surface faces where " + std::to_string(generated.size()) +
                                 " were generated");
    }
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (!SamePositions(loaded[i].face, data.vertices, generated[i], generatedVertices)) {
            throw PlanetRefusedError(AreaText(a) + " surface face " + std::to_string(i) +
                                     " reads back as another face");
        }
    }
}

}  // namespace

void PlanetFileCheck::Check(const MultimeshIcoSphere& sphere, const SerializedWorldMap& record) {
    const RuntimePlanetData data = SerializedWorldMap::ToRuntimeData(record);
    const auto areas = sphere.SubMeshes();
    for (std::size_t a = 0; a < data.areas.size(); ++a) {
        const RuntimePlanetAreaData& area = data.areas[a];
        if (area.edgeVertices.empty()) {
            throw PlanetRefusedError(AreaText(a) + " has no coast");
        }
        const int components = area.SurfaceComponents();
        // An area without any surface, with 0 components, is refused here too.
        if (components != 1) {
            throw PlanetRefusedError(AreaText(a) + " has " + std::to_string(components) +
                                     " separate surface pieces");
        }
        // Areas are paired by position, so the record must keep the order of SubMeshes().
        CheckSurfaceMatches(a, data, areas.at(a)->SurfaceFaces, sphere.vertices);
    }
}

}  // namespace sv
