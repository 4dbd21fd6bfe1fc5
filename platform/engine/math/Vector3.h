/*
 * Provides the three-component value type that the other vector types and the physics code build
 * on. Simple arithmetic is inline and mostly constexpr, while operations with several steps are
 * declared here and defined in the source file. Two notions of equality live side by side: the
 * operators accept a small distance, whereas Equals compares components exactly and is the one the
 * hash and equality functors at the end rely on. Methods without a parameter for t clamping say so
 * in their name.
 */
#pragma once

#include <cmath>
#include <functional>
#include <ostream>

#include "platform/engine/math/Mathf.h"

namespace sv {

// A point or direction in world space: Y up, left-handed, units are metres.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Leaves z at 0, so two numbers describe a point in the XY plane, not on the ground.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Index 0 is x, 1 is y and every other index is z. The reference form lets callers write a
    // component by axis number.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

    // Equal when closer than 1e-5: the rule game code relies on for "arrived".
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }
    // Bitwise-exact comparison, for tests and hashing.
    constexpr bool Equals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

    // Skips the root; compare it with a squared limit, such as 9 for a distance of 3.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    // Changes this vector in place; the call inside resolves to the static overload, which takes
    // an argument and returns a copy.
    void Normalize() { *this = Normalize(*this); }
    void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Argument order matters: Cross(right(), up()) is forward(), and swapping the two negates the
    // result. Parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Lesser(a.x, b.x), Mathf::Lesser(a.y, b.y), Mathf::Lesser(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Greater(a.x, b.x), Mathf::Greater(a.y, b.y), Mathf::Greater(a.z, b.z)};
    }
    // Takes a root on each call; for comparisons, the squared length of the difference is enough.
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }

    // A unit vector, or zero when the length is below 1e-5.
    static Vector3 Normalize(const Vector3& v) {
        const float mag = v.magnitude();
        return mag > 1e-5f ? v / mag : zero();
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Does not limit t, so 2 lands as far past b as b is from a, and -1 lands the same distance
    // behind a.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Returns exactly `target` once it is within reach, so repeated calls settle there. A negative
    // delta moves away from it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is (almost) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, positive when the turn from `from` to `to` is clockwise seen along `axis`.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Together with ProjectOnPlane this splits v into two parts that add up to v. For a normal too
    // short to use, this part is zero and the plane part is all of v.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // The normal must have unit length, as it is not normalised here: (1, -1, 0) against up()
    // gives (1, 1, 0).
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Turns the direction at an even rate and blends the length, with t clamped to 0 to 1.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // `velocity` is both input and output: keep one variable per followed value and pass it back
    // on each call, or the motion loses its momentum. With a deltaTime of 0 the position and
    // velocity stay as they are.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Uses the current frame's delta time, so call it once per frame for a given velocity.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity);
};

inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// Exact-bits hash, to pair with Vector3::Equals in hashed containers.
struct Vector3ExactHash {
    std::size_t operator()(const Vector3& v) const {
        const std::hash<float> h;
        // Each step mixes the shifted seed into the next component, so the order of components
        // affects the result. Zero and negative zero are equal under Equals, and std::hash gives
        // equal floats equal hashes, so the pair stays consistent.
        std::size_t seed = h(v.x);
        seed ^= h(v.y) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
        seed ^= h(v.z) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
        return seed;
    }
};
// Must accompany Vector3ExactHash: the tolerant operator== could call two vectors equal whose
// hashes differ, which hashed containers do not allow.
struct Vector3ExactEqual {
    bool operator()(const Vector3& a, const Vector3& b) const { return a.Equals(b); }
};

}  // namespace sv
