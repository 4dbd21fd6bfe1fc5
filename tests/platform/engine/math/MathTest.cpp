/*
 * Pins down the conventions of the math types with known values: left-handed axes with Y up,
 * angles in degrees, and Euler rotations applied as roll, pitch, then yaw. Rotations are mostly
 * checked by what they do to a vector or by the angle between them, since one rotation can have
 * several numeric forms. Inputs with no unique or natural answer, such as zero vectors, opposite
 * directions and empty ranges, have fixed results here that callers can build on.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Math.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using test::ExpectNear;

// Leaves room for float rounding that builds up over several trigonometric steps.
constexpr float kTolerance = 1e-4f;

// Euler angles round-trip through a quaternion; angles compared as the same rotation.
class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, QuaternionToEulerGivesTheSameRotation) {
    const Vector3 angles = GetParam();
    const Quaternion q = Quaternion::Euler(angles);
    const Vector3 back = q.eulerAngles();
    const Quaternion again = Quaternion::Euler(back);
    EXPECT_LT(Quaternion::Angle(q, again), 0.05f) << "from " << angles << " got " << back;
    // Returned angles are wrapped into 0 up to but not including 360, so a pitch of -30 comes back
    // as 330.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f);
        EXPECT_LT(back[i], 360.0f);
    }
}

// At pitches of 90 and 270 yaw and roll turn about the same axis, so the original angles can't be
// recovered, only the rotation. The 89.5 case sits just beside that point.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3(0, 0, 0), Vector3(30, 0, 0), Vector3(0, 45, 0),
                                           Vector3(0, 0, 60), Vector3(10, 20, 30),
                                           Vector3(-30, 200, 15), Vector3(89.5f, 10, 0),
                                           Vector3(90, 45, 0), Vector3(270, 90, 0),
                                           Vector3(45, 315, 350)));

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Yaw of 90 turns forward to the right (left-handed, Y up).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right(), kTolerance);
    // Pitch of 90 turns forward downwards.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down(), kTolerance);
    // Roll of 90 turns right to up.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up(), kTolerance);
    // Order: roll first, then pitch, then yaw.
    const Quaternion composed =
        Quaternion::Euler(0, 90, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45);
    // In a quaternion product the rightmost factor acts first, so the composed value rolls by 45,
    // pitches by 30 and then yaws by 90.
    EXPECT_LT(Quaternion::Angle(composed, Quaternion::Euler(30, 90, 45)), 1e-3f);
    ExpectNear(Quaternion::Euler(30, 0, 0).eulerAngles(), Vector3(30, 0, 0), kTolerance);
    ExpectNear(Quaternion::Euler(-30, 0, 0).eulerAngles(), Vector3(330, 0, 0), kTolerance);
}

TEST(Quaternion, LookRotationPointsForwardWithUpKept) {
    ExpectNear(Quaternion::LookRotation(Vector3::right()).eulerAngles(), Vector3(0, 90, 0),
               kTolerance);
    ExpectNear(Quaternion::LookRotation(Vector3::back()).eulerAngles(), Vector3(0, 180, 0),
               kTolerance);
    const Vector3 dir = Vector3(1, -1, 2).normalized();
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::forward(), dir, kTolerance);
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);  // no roll
    // A zero vector gives no direction to look in, and the result is the identity rather than NaN.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
    // Looking straight up makes the direction parallel to the default up vector, so their cross
    // product is zero and can't supply the right axis. Forward must still end up on the target.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up(),
               kTolerance);
}

TEST(Quaternion, FromToRotationHandlesOppositeVectors) {
    // Opposite vectors have a zero cross product and endlessly many valid axes, so only the
    // rotated vector is checked, not the quaternion. The last case has equal vectors, and some
    // inputs aren't unit length.
    const struct {
        Vector3 from, to;
    } cases[] = {{Vector3::forward(), Vector3::right()},  {Vector3::forward(), Vector3::back()},
                 {Vector3::right(), Vector3::left()},     {Vector3::up(), Vector3::down()},
                 {Vector3(1, 2, 3), Vector3(-1, -2, -3)}, {Vector3(1, 2, 3), Vector3(1, 2, 3)}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        ExpectNear(q * c.from.normalized(), c.to.normalized(), kTolerance);
    }
}

TEST(Quaternion, SlerpRotateTowardsAngleInverse) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 10.0f)), 10.0f, 1e-3f);
    // The two are only 90 degrees apart, so a limit of 200 stops at the target and doesn't
    // overshoot.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 200.0f) == b);
    EXPECT_TRUE(b == Quaternion(-b.x, -b.y, -b.z, -b.w));  // one rotation, two signs
    EXPECT_FALSE(b == Quaternion::Euler(0, 91, 0));
    ExpectNear(Quaternion::Inverse(b) * (b * Vector3(1, 2, 3)), Vector3(1, 2, 3), kTolerance);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 0, 120)), 120.0f, 1e-3f);
}

TEST(Vector3, HelpersMatchKnownValues) {
    // Too short a vector normalises to zero instead of having its rounding noise scaled up to unit
    // length.
    EXPECT_TRUE(Vector3::Normalize(Vector3(0, 0, 1e-6f)).Equals(Vector3::zero()));
    ExpectNear(Vector3::Normalize(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f), kTolerance);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
    // The sign is taken around the given axis: about up, turning from forward to right is positive
    // and to left is negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()),
                    90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()),
                    -90.0f);
    // An angle with a zero vector is defined as 0, which avoids dividing by its length.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0),
               kTolerance);
    // The target is 1 away and the step is 3, so the move ends on the target.
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0),
               kTolerance);
    ExpectNear(Vector3::ProjectOnPlane(Vector3(1, 5, 2), Vector3::up()), Vector3(1, 0, 2),
               kTolerance);
    ExpectNear(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right(), kTolerance);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    // Equality allows for tiny differences: about 1e-6 still counts as equal, 1e-3 does not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // An empty range would divide by zero, so it yields 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 2.5f), 0.25f);
    // Repeat wraps negative input upwards, so -1 becomes 2. PingPong turns back at the end: 4 is
    // one past 3 and gives 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    // The shorter way round crosses 360, giving 20 rather than -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Halves round to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    float velocity = 0.0f;
    float x = 0.0f;
    // Velocity is carried from call to call by reference. Over ten simulated seconds the value
    // must approach 1 without ever passing it.
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 1.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_LE(x, 1.0f);
    }
    EXPECT_NEAR(x, 1.0f, 1e-4f);
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 70, -20), Vector3(2, 0.5f, 3));
    const Vector3 p(4, -5, 6);
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, kTolerance);
    // The matrix is affine, so w stays 1 and the perspective divide in MultiplyPoint changes
    // nothing.
    ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p), kTolerance);
    EXPECT_TRUE((m * m.inverse()).inverse().GetPosition() == Vector3::zero());
    ExpectNear(Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 90, 0), Vector3::one())
                   .MultiplyVector(Vector3::forward()),
               Vector3::right(), kTolerance);
    const Matrix4x4 proj = Matrix4x4::Perspective(60, 1, 0.3f, 1000);
    // The view looks along negative z, so a point at the near distance is at z = -0.3 and maps to
    // -1 in clip space.
    const Vector3 clip = proj.MultiplyPoint(Vector3(0, 0, -0.3f));
    EXPECT_NEAR(clip.z, -1.0f, 1e-4f);
}

TEST(Color, HsvRoundTripAndBytes) {
    const Color c(0.2f, 0.6f, 0.4f);
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c);
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(Color32(Color(1, 0, 0.5f, 1)), Color32(255, 0, 128, 255));
}

}  // namespace
}  // namespace sv
