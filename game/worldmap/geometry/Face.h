#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "game/worldmap/geometry/Edge.h"

namespace sv {

// A triangle of the planet mesh in winding order. Equality and hash use the triple rotated so
// its smallest index comes first: rotations of one face are equal, the reverse winding is
// not, and `SubMesh` plays no part.
struct Face {
    std::uint16_t X = 0;
    std::uint16_t Y = 0;
    std::uint16_t Z = 0;
    std::uint16_t SubMesh = 0;

    constexpr Face() = default;
    // Wider integers are narrowed to their low 16 bits.
    constexpr Face(int x, int y, int z, int subMesh = 0)
        : X(static_cast<std::uint16_t>(x)),
          Y(static_cast<std::uint16_t>(y)),
          Z(static_cast<std::uint16_t>(z)),
          SubMesh(static_cast<std::uint16_t>(subMesh)) {}

    // The empty face (0, 0, 0) marks an empty slot of a face pair.
    static constexpr Face Empty() { return Face{}; }
    constexpr bool IsEmpty() const { return X == 0 && Y == 0 && Z == 0; }

    constexpr Face WithSubmesh(int subMesh) const { return Face{X, Y, Z, subMesh}; }
    constexpr bool Contains(std::uint16_t vertex) const {
        return vertex == X || vertex == Y || vertex == Z;
    }
    constexpr std::array<Edge, 3> EdgesCw() const { return {Edge{X, Y}, Edge{Y, Z}, Edge{Z, X}}; }
    constexpr std::array<std::uint16_t, 3> VerticesCw() const { return {X, Y, Z}; }
    constexpr std::array<int, 3> ToInt3() const { return {X, Y, Z}; }

    // The triple rotated so that its smallest index leads; the winding is kept.
    constexpr std::array<std::uint16_t, 3> Normalized() const {
        if (X <= Y && X <= Z)
            return {X, Y, Z};
        if (Y <= X && Y <= Z)
            return {Y, Z, X};
        return {Z, X, Y};
    }

    friend constexpr bool operator==(const Face& l, const Face& r) {
        return l.Normalized() == r.Normalized();
    }
};

struct FaceHash {
    std::size_t operator()(const Face& f) const noexcept {
        const auto n = f.Normalized();
        const std::uint64_t key = (static_cast<std::uint64_t>(n[0]) << 32) |
                                  (static_cast<std::uint64_t>(n[1]) << 16) | n[2];
        return std::hash<std::uint64_t>{}(key);
    }
};

}  // namespace sv

template <>
struct std::hash<sv::Face> : sv::FaceHash {};
