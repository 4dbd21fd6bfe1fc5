#pragma once

namespace sv {

// Two integers: a grid cell, or a range such as [from, to).
struct Vector2Int {
    int x = 0;
    int y = 0;

    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace sv
