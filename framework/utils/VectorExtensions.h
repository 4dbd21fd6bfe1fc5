/*
 * Builds vectors from other vectors by replacing, adding, scaling or reordering components, and
 * tests whether a whole number lies in a range held as a vector. The functions keep no state and
 * leave their arguments unchanged. Overloads are picked by vector type, which matters most for the
 * range tests, whose bounds differ.
 */
#pragma once

#include <optional>

#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Small operations on vectors; each gives a new value.

inline Vector3 WithX(const Vector3& v, float a) {
    return {a, v.y, v.z};
}
inline Vector3 WithY(const Vector3& v, float a) {
    return {v.x, a, v.z};
}
inline Vector3 WithZ(const Vector3& v, float a) {
    return {v.x, v.y, a};
}
inline Vector2 WithX(const Vector2& v, float a) {
    return {a, v.y};
}
inline Vector2 WithY(const Vector2& v, float a) {
    return {v.x, a};
}
// Replaces each component that is given.
inline Vector3 With(const Vector3& v, std::optional<float> x = {}, std::optional<float> y = {},
                    std::optional<float> z = {}) {
    // Presence decides, not the value: on (1, 2, 3), giving only y = 0 yields (1, 0, 3).
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

inline Vector3 AddX(const Vector3& v, float a) {
    return {v.x + a, v.y, v.z};
}
inline Vector3 AddY(const Vector3& v, float a) {
    return {v.x, v.y + a, v.z};
}
inline Vector3 AddZ(const Vector3& v, float a) {
    return {v.x, v.y, v.z + a};
}
// Adds each value that is given to its component.
inline Vector3 Add(const Vector3& v, std::optional<float> x = {}, std::optional<float> y = {},
                   std::optional<float> z = {}) {
    // A value not given counts as 0, so its component stays the same.
    return {v.x + x.value_or(0.0f), v.y + y.value_or(0.0f), v.z + z.value_or(0.0f)};
}
inline Vector3 AddAll(const Vector3& v, float a) {
    return {v.x + a, v.y + a, v.z + a};
}

inline Vector3 MultipliedBy(const Vector3& v, float f) {
    return {v.x * f, v.y * f, v.z * f};
}
// Widens to three components as it scales: (2, 3) times 2 gives (4, 6, 0).
inline Vector3 MultipliedBy(const Vector2& v, float f) {
    return {v.x * f, v.y * f, 0.0f};
}
// Component by component, neither a dot nor a cross product: (1, 2, 3) with (2, 0, 1) gives (2, 0,
// 3).
inline Vector3 ScaleWith(const Vector3& v, const Vector3& s) {
    return {v.x * s.x, v.y * s.y, v.z * s.z};
}
// s.z plays no part.
inline Vector2 ScaleWith(const Vector2& v, const Vector3& s) {
    return {v.x * s.x, v.y * s.y};
}

// In this group the letters name the sources of the result's x and y, in that order: for (1, 2,
// 3), ByXZ gives (1, 3) and ByZX gives (3, 1).
inline Vector2 ToVector2ByXY(const Vector3& v) {
    return {v.x, v.y};
}
inline Vector2 ToVector2ByXZ(const Vector3& v) {
    return {v.x, v.z};
}
inline Vector2 ToVector2ByYX(const Vector3& v) {
    return {v.y, v.x};
}
inline Vector2 ToVector2ByYZ(const Vector3& v) {
    return {v.y, v.z};
}
inline Vector2 ToVector2ByZX(const Vector3& v) {
    return {v.z, v.x};
}
inline Vector2 ToVector2ByZY(const Vector3& v) {
    return {v.z, v.y};
}

// The first named axis takes v.x, the second v.y, the third is 0.
inline Vector3 ToVector3OnXY(const Vector2& v) {
    return {v.x, v.y, 0.0f};
}
inline Vector3 ToVector3OnXZ(const Vector2& v) {
    return {v.x, 0.0f, v.y};
}
inline Vector3 ToVector3OnYX(const Vector2& v) {
    return {v.y, v.x, 0.0f};
}
inline Vector3 ToVector3OnYZ(const Vector2& v) {
    return {0.0f, v.x, v.y};
}
// (1, 2) becomes (2, 0, 1): z takes the 1 and x takes the 2. ToVector2ByZX turns that back into
// (1, 2).
inline Vector3 ToVector3OnZX(const Vector2& v) {
    return {v.y, 0.0f, v.x};
}
inline Vector3 ToVector3OnZY(const Vector2& v) {
    return {0.0f, v.y, v.x};
}

// r.x <= n < r.y.
inline bool ContainsInBetween(const Vector2Int& r, int n) {
    // For (2, 5) the numbers 2, 3 and 4 pass; equal ends contain nothing.
    return r.x <= n && n < r.y;
}
// r.x < n < r.y: both ends open.
inline bool ContainsInBetween(const Vector2& r, int n) {
    // For (2, 5) only 3 and 4 pass, so 2 is in the integer range but not in this one.
    const auto value = static_cast<float>(n);
    return r.x < value && value < r.y;
}

}  // namespace sv
