#pragma once

#include <string>

#include "platform/engine/math/Math.h"

namespace sv {

// The saved form of a 3-vector inside value records.
struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr SerializableVector3() = default;
    constexpr SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr SerializableVector3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT

    constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT
    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    bool operator==(const SerializableVector3&) const = default;
    // "[x, y, z]".
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace sv
