#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/worldmap/geometry/Edge.h"
#include "game/worldmap/geometry/Face.h"
#include "game/worldmap/geometry/FacePair.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Stateless helpers on the planet's geometry values.
class WorldMapGenExtensions {
public:
    // Unit normal of the face by its winding; zero when the face is degenerate.
    static Vector3 FaceNormal(const Face& face, const std::vector<Vector3>& vertices);
    static Vector3 Center(const Face& face, const std::vector<Vector3>& vertices);
    static std::pair<Vector3, Vector3> ToVectorPair(const Edge& edge,
                                                    const std::vector<Vector3>& vertices);
    static Vector3 AsDeltaVector(const Edge& edge, const std::vector<Vector3>& vertices);

    // The pair's face that is not `face` (the first slot when neither matches).
    static Face Other(const FacePair& pair, const Face& face);
    // Throws std::invalid_argument when both slots hold other faces.
    static FacePair TryAdd(const FacePair& pair, const Face& face);
    // The remaining face always moves to the first slot.
    static FacePair TryRemove(const FacePair& pair, const Face& face);
    static int Count(const FacePair& pair);
    static Face First(const FacePair& pair);

    // Appends a vertex and gives its index; throws std::length_error past 16-bit indices.
    static std::uint16_t AppendVertex(std::vector<Vector3>& vertices, const Vector3& position);
    // The edge's midpoint pushed out to the unit sphere (zero for a degenerate edge).
    static Vector3 SphereMidpoint(const Edge& edge, const std::vector<Vector3>& vertices);

    // Replaces `targetLength` entries of `list`, read as a closed ring, beginning at
    // `targetIndex`, by `replaceWith`; surplus entries are inserted after the range and
    // missing ones removed from it.
    template <class T>
    static void ReplaceRange(std::vector<T>& list, std::size_t targetIndex,
                             std::size_t targetLength, const std::vector<T>& replaceWith);
};

template <class T>
void WorldMapGenExtensions::ReplaceRange(std::vector<T>& list, std::size_t targetIndex,
                                         std::size_t targetLength,
                                         const std::vector<T>& replaceWith) {
    const std::size_t n = list.size();
    if (n == 0) {
        list.insert(list.end(), replaceWith.begin(), replaceWith.end());
        return;
    }
    const std::size_t r = replaceWith.size();
    const std::size_t overwrite = std::min(targetLength, r);
    for (std::size_t k = 0; k < overwrite; ++k)
        list[(targetIndex + k) % n] = replaceWith[k];

    if (r > targetLength) {
        const std::size_t at = (targetIndex + targetLength) % n;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at),
                    replaceWith.begin() + static_cast<std::ptrdiff_t>(targetLength),
                    replaceWith.end());
    } else if (r < targetLength) {
        // Highest positions first, so the tail goes before the part that wrapped to the front
        // and no removal shifts a position still to be removed.
        std::vector<std::size_t> positions;
        for (std::size_t k = 0; k < targetLength - r && k < n; ++k)
            positions.push_back((targetIndex + r + k) % n);
        std::sort(positions.begin(), positions.end(), std::greater<>());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        for (const std::size_t p : positions)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
    }
}

}  // namespace sv
