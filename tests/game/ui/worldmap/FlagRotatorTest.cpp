#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/ui/worldmap/FlagRotator.h"

namespace sv {
namespace {

// Flags all over the side of the planet that faces a camera on the negative Z axis: each post
// turns only about the camera's right axis, so it never leans sideways on the screen.
TEST(FlagRotatorTest, PostsTiltOnlyAboutTheCamerasRightAxis) {
    const Vector3 camera{0.0f, 0.0f, -3.4f};
    const Vector3 right = Vector3::right();
    const Vector3 up = Vector3::up();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> angle(-1.2f, 1.2f);
    int checked = 0;
    while (checked < 200) {
        const float a = angle(random);
        const float b = angle(random);
        const Vector3 p = Vector3{std::sin(a) * std::cos(b), std::sin(b), -std::cos(a) * std::cos(b)};
        if (std::fabs(p.y) > 0.9f || p.z > -0.3f) {
            continue;
        }
        ++checked;
        const Quaternion post = FlagRotator::PostRotation(p, p, camera, right, up);
        EXPECT_NEAR(std::fabs(Vector3::Dot(post * Vector3::right(), right)), 1.0f, 1e-3f) << p;
        EXPECT_NEAR(Vector3::Dot(post * Vector3::up(), right), 0.0f, 1e-3f) << p;
    }
}

}  // namespace
}  // namespace sv
