#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/worldmap/geometry/Face.h"
#include "game/worldmap/geometry/MeshData.h"
#include "game/worldmap/geometry/Submesh.h"
#include "platform/collections/InsertionOrderedMap.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Area number to area; enumerates in insertion order.
using SubmeshMap = InsertionOrderedMap<std::uint16_t, std::shared_ptr<Submesh>>;

// One shown area: what an area object of the planet is made of.
struct AreaDisplayObject {
    // Empty for the combined object, which keeps the area template's own name.
    std::string name;
    MeshData mesh;
    int materialIndex = 0;
};

// A planet under construction: one vertex list on the unit sphere shared by one submesh per
// area. It starts as a subdivided icosahedron; the generator steps then reshape it.
class MultimeshIcoSphere {
public:
    static constexpr float Ratio = 1.618034f;
    static const std::array<Vector3, 12>& IcosahedronVertices();
    static const std::array<Face, 20>& IcosahedronFaces();

    int iterations = 3;
    bool combineMeshes = false;
    std::vector<Vector3> vertices;
    SubmeshMap subMeshes;

    // The submeshes in ascending Index.
    std::vector<std::shared_ptr<Submesh>> SubMeshes() const;
    void SetSubMeshes(SubmeshMap map) { subMeshes = std::move(map); }

    // The icosahedron as area 0, subdivided `iterations` times.
    void GenerateData();
    // The area objects to show, in ascending Index: one per area named "Area " + position, or one
    // combined object. `areaMaterial` maps an area position to a material position.
    std::vector<AreaDisplayObject> Display(const std::function<int(int)>& areaMaterial) const;
    void RecalculateEdgeLoops();
    // Rebuilds the areas by flooding each submesh from the loops where area numbers meet.
    void RefloodSubmeshes(const SubmeshMap& newSubmeshes);
    static std::shared_ptr<Submesh> FloodConstructSubmesh(const EdgeLoop& edgeLoop,
                                                          const EdgeMap& allEdges,
                                                          std::uint16_t submeshIndex);
};

}  // namespace sv
