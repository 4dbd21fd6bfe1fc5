#pragma once

#include <cstdint>
#include <vector>

#include "game/worldmap/geometry/Edge.h"
#include "game/worldmap/geometry/EdgeOnLoop.h"
#include "game/worldmap/geometry/Face.h"
#include "game/worldmap/geometry/FacePair.h"
#include "game/worldmap/geometry/MeshData.h"
#include "platform/collections/InsertionOrderedMap.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Edge to the faces on it; enumerates in first-recorded order and keeps the direction in which
// each edge was first recorded.
using EdgeMap = InsertionOrderedMap<Edge, FacePair, EdgeHash>;
// A closed loop of border edges: the last entry meets the first.
using EdgeLoop = std::vector<EdgeOnLoop>;

// One area of a planet under construction: its faces over the planet's shared vertex list,
// and the edge map and border loops derived from them.
class Submesh {
public:
    std::uint16_t Index = 0;
    std::vector<Face> Faces;
    EdgeMap Edges;
    std::vector<EdgeLoop> OuterBorderLoops;
    // The faces without the skirt, kept by the extrusion step.
    std::vector<Face> SurfaceFaces;

    Submesh() = default;
    Submesh(std::uint16_t index, std::vector<Face> faces) : Index(index), Faces(std::move(faces)) {}

    // Splits every face into four around its edge midpoints, which are appended to `vertices`
    // and shared between the faces on either side of an edge.
    void Subdivide(std::vector<Vector3>& vertices);
    // Throws std::invalid_argument when an edge would carry a third face.
    void RecalculateEdges();
    // The loops along edges with one face, walked against the faces' winding; also stored.
    const std::vector<EdgeLoop>& FindOuterBorderLoops(const std::vector<Vector3>& vertices);
    // The loops along which faces of different area numbers meet; not stored.
    std::vector<EdgeLoop> FindAllEdgeLoops(const std::vector<Vector3>& vertices);

    // This area's mesh, coloured by the distance to its border loops' vertices.
    MeshData GenerateAreaMesh(const std::vector<Vector3>& vertices, int submeshCount) const;
    // A mesh of all `vertices` and the given triangles. Red is the distance from each vertex to
    // the nearest of `edgeVertices`, green submeshIndex / submeshCount. Only vertices the
    // triangles use are coloured; the others are never drawn and keep red 0.
    static MeshData GenerateAreaMesh(const std::vector<Vector3>& vertices,
                                     const std::vector<std::uint16_t>& triangles,
                                     const std::vector<Vector3>& edgeVertices, int submeshIndex,
                                     int submeshCount);
};

}  // namespace sv
