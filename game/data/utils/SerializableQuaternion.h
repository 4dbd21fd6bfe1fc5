#pragma once

#include <string>

#include "platform/engine/math/Math.h"

namespace sv {

// The saved form of a rotation inside value records; converted component by component.
struct SerializableQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr SerializableQuaternion() = default;
    constexpr SerializableQuaternion(float x_, float y_, float z_, float w_)
        : x(x_), y(y_), z(z_), w(w_) {}
    constexpr SerializableQuaternion(const Quaternion& q)
        : x(q.x), y(q.y), z(q.z), w(q.w) {}  // NOLINT

    constexpr operator Quaternion() const { return ToQuaternion(); }  // NOLINT
    constexpr Quaternion ToQuaternion() const {
        Quaternion q;
        q.x = x;
        q.y = y;
        q.z = z;
        q.w = w;
        return q;
    }
    bool operator==(const SerializableQuaternion&) const = default;
    // "[x, y, z, w]".
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
};

}  // namespace sv
