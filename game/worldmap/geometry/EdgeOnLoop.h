#pragma once

#include <cstdint>
#include <functional>

#include "game/worldmap/geometry/Edge.h"
#include "game/worldmap/geometry/Face.h"

namespace sv {

// A border edge together with the face on the loop's side. Equality and hash are the
// edge's alone.
struct EdgeOnLoop {
    sv::Edge Edge;
    sv::Face Face;

    // The face's vertex that is not on the edge.
    constexpr std::uint16_t FaceVertex() const {
        if (!Edge.Contains(Face.X))
            return Face.X;
        if (!Edge.Contains(Face.Y))
            return Face.Y;
        return Face.Z;
    }

    friend constexpr bool operator==(const EdgeOnLoop& l, const EdgeOnLoop& r) {
        return l.Edge == r.Edge;
    }
};

struct EdgeOnLoopHash {
    std::size_t operator()(const EdgeOnLoop& e) const noexcept { return EdgeHash{}(e.Edge); }
};

}  // namespace sv

template <>
struct std::hash<sv::EdgeOnLoop> : sv::EdgeOnLoopHash {};
