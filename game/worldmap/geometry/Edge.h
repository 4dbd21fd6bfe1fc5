#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace sv {

// An edge between two vertices. `A` and `B` keep the direction given at construction;
// equality and hash ignore it, so an edge equals its reverse.
struct Edge {
    std::uint16_t A = 0;
    std::uint16_t B = 0;

    constexpr Edge() = default;
    // Wider integers are narrowed to their low 16 bits.
    constexpr Edge(int a, int b)
        : A(static_cast<std::uint16_t>(a)), B(static_cast<std::uint16_t>(b)) {}

    constexpr std::uint16_t Min() const { return A < B ? A : B; }
    constexpr std::uint16_t Max() const { return A < B ? B : A; }
    constexpr bool Contains(std::uint16_t vertex) const { return vertex == A || vertex == B; }
    // B for A; A for anything else, also for a vertex on neither end.
    constexpr std::uint16_t OtherVertex(std::uint16_t vertex) const { return vertex == A ? B : A; }

    friend constexpr bool operator==(const Edge& l, const Edge& r) {
        return l.Min() == r.Min() && l.Max() == r.Max();
    }
};

struct EdgeHash {
    std::size_t operator()(const Edge& e) const noexcept {
        return std::hash<std::uint32_t>{}((static_cast<std::uint32_t>(e.Min()) << 16) | e.Max());
    }
};

}  // namespace sv

template <>
struct std::hash<sv::Edge> : sv::EdgeHash {};
