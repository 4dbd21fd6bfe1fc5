#pragma once

#include <gtest/gtest.h>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace sv::test {

// Component-wise closeness of two vectors, each component reported on its own.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two rotations within `degrees` of each other (q and -q are the same turn).
inline void ExpectNear(const Quaternion& actual, const Quaternion& expected, float degrees = 0.1f) {
    EXPECT_LE(Quaternion::Angle(actual, expected), degrees) << actual << " vs " << expected;
}

}  // namespace sv::test
