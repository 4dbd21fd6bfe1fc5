/*
 * Does two-dimensional vector arithmetic on plain values, mirroring the Vector3 operations for
 * flat use. Most results are returned as new values; only the compound assignments, Normalize, Set
 * and writes through the index operator or the public fields change a vector in place.
 * Length-based methods build on sqrMagnitude, and comparisons stay in squared units where they
 * can, taking a root only when a real length is needed. The Mathf helpers arrive through
 * Vector3.h.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "platform/engine/math/Vector3.h"

namespace sv {

// A point or direction on a plane; screen positions are in pixels, origin bottom-left.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, as screen code expects.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    constexpr explicit operator Vector3() const { return {x, y, 0.0f}; }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    // Index 0 is x and every other index is y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

    // Compares the squared distance with about 1e-10, which is a distance of 1e-5. The relation
    // does not chain: points 0.000009 apart are equal, but two such steps add up to 0.000018 and
    // are not. Use Equals for exact matching.
    bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }
    constexpr bool Equals(const Vector2& o) const { return x == o.x && y == o.y; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float mag = magnitude();
        // Very short vectors become zero, which keeps the division away from a zero length.
        return mag > 1e-5f ? *this / mag : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) { x = x_; y = y_; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Values of t outside 0 to 1 extrapolate: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        const Vector2 to = target - current;
        const float sq = to.sqrMagnitude();
        // The zero test also protects the division below. A negative delta skips the arrival test
        // and moves away from the target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) towards (3, 4) with a delta of 2, the distance is 5 and the result is (1.2,
        // 1.6).
        return current + to / std::sqrt(sq) * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float sq = v.sqrMagnitude();
        return sq > maxLength * maxLength ? v / std::sqrt(sq) * maxLength : v;
    }
    // A quarter turn counter-clockwise with the length kept: right becomes up.
    static constexpr Vector2 Perpendicular(const Vector2& d) { return {-d.y, d.x}; }
    static Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Lesser(a.x, b.x), Mathf::Lesser(a.y, b.y)};
    }
    static Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Greater(a.x, b.x), Mathf::Greater(a.y, b.y)};
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Angle(const Vector2& from, const Vector2& to) {
        // One root of the product gives both lengths multiplied together.
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the cosine just past 1 or -1, where acos would return NaN, hence the
        // clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The sign comes from the z part of the 3D cross product: from (1, 0) to (0, 1) it is 1,
        // so the angle is +90.
        const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace sv
