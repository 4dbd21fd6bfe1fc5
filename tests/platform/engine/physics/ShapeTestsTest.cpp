/*
 * Checks the pure shape geometry on hand-computed cases, with no engine or scene running. Shapes
 * are built directly in world space and passed to the overlap, penetration, ray and swept-sphere
 * functions, whose results are compared with distances worked out from centres, radii and half
 * extents. The boundary rules differ between the functions: touching counts as an overlap but not
 * as a penetration, and a start inside a box is a miss for a ray but a hit at distance 0 for a
 * swept sphere.
 */
#include "platform/engine/physics/ShapeTests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sv {
namespace {

const Quaternion kIdentity = Quaternion::identity();

// Takes half extents of 0.5, so each face lies 0.5 from the centre and the edges are 1 long.
PhysicsShape UnitBox(const Vector3& c, const Quaternion& q = kIdentity) {
    return PhysicsShape::Box(c, q, {0.5f, 0.5f, 0.5f});
}

struct OverlapCase {
    std::string name;
    PhysicsShape a;
    PhysicsShape b;
    bool overlaps;
};

TEST(ShapeTests, OverlapIsExactForEveryPairOfKinds) {
    // Most pairs sit just either side of the limit. The box corner is sqrt(0.75) = 0.866 from {1,
    // 1, 1}, so radius 0.8 misses and 0.9 reaches. The capsule axis at 0.9, 0.9 is 0.566 from the
    // box edge and misses with radius 0.5; at 0.8, 0.8 it is 0.424 away and touches. In the last
    // case each box reaches 0.707 along z, 1.414 together, short of 1.45. No face normal separates
    // those two, only the cross product of their edges, so a test of face axes alone would report
    // an overlap.
    const std::vector<OverlapCase> cases = {
        {"spheres apart", PhysicsShape::Sphere({0, 0, 0}, 1),
         PhysicsShape::Sphere({2.01f, 0, 0}, 1), false},
        {"spheres touching", PhysicsShape::Sphere({0, 0, 0}, 1), PhysicsShape::Sphere({2, 0, 0}, 1),
         true},
        {"sphere beside capsule middle", PhysicsShape::Sphere({1.4f, 0, 0}, 0.5f),
         PhysicsShape::Capsule({0, -2, 0}, {0, 2, 0}, 1), true},
        {"sphere past capsule end", PhysicsShape::Sphere({0, 3.6f, 0}, 0.5f),
         PhysicsShape::Capsule({0, -2, 0}, {0, 2, 0}, 1), false},
        {"crossed capsules", PhysicsShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.2f),
         PhysicsShape::Capsule({0, 0.3f, -2}, {0, 0.3f, 2}, 0.2f), true},
        {"skew capsules apart", PhysicsShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.2f),
         PhysicsShape::Capsule({0, 0.5f, -2}, {0, 0.5f, 2}, 0.2f), false},
        {"sphere near box corner", PhysicsShape::Sphere({1, 1, 1}, 0.8f), UnitBox({0, 0, 0}),
         false},
        {"sphere on box corner", PhysicsShape::Sphere({1, 1, 1}, 0.9f), UnitBox({0, 0, 0}), true},
        {"sphere by box face", PhysicsShape::Sphere({0, 0.9f, 0}, 0.41f), UnitBox({0, 0, 0}), true},
        {"sphere inside box", PhysicsShape::Sphere({0, 0, 0}, 0.1f), UnitBox({0, 0, 0}), true},
        {"capsule passing over box edge",
         PhysicsShape::Capsule({-3, 0.9f, 0.9f}, {3, 0.9f, 0.9f}, 0.5f), UnitBox({0, 0, 0}), false},
        {"capsule grazing box edge", PhysicsShape::Capsule({-3, 0.8f, 0.8f}, {3, 0.8f, 0.8f}, 0.5f),
         UnitBox({0, 0, 0}), true},
        {"capsule through box", PhysicsShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.1f),
         UnitBox({0, 0, 0}), true},
        {"boxes apart", UnitBox({0, 0, 0}), UnitBox({1.01f, 0, 0}), false},
        {"boxes stacked", UnitBox({0, 0, 0}), UnitBox({0, 1, 0}), true},
        // A box turned 45 degrees reaches 0.707 along x.
        {"turned box reaches", UnitBox({0, 0, 0}),
         UnitBox({1.2f, 0, 0}, Quaternion::Euler(0, 45, 0)), true},
        {"turned box short", UnitBox({0, 0, 0}),
         UnitBox({1.22f, 0, 0}, Quaternion::Euler(0, 45, 0)), false},
        {"boxes edge to edge apart", UnitBox({0, 0, 0}, Quaternion::Euler(45, 0, 0)),
         UnitBox({0, 0, 1.45f}, Quaternion::Euler(0, 45, 0)), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeTests::Overlap(c.a, c.b), c.overlaps) << c.name;
        // The answer must not depend on argument order, so each mixed pair is also tried the other
        // way round.
        EXPECT_EQ(ShapeTests::Overlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

TEST(ShapeTests, PenetrationPushesTheFirstShapeOutOfTheSecond) {
    ShapeContact contact;
    // Capsule standing 0.1 deep in a level box top: straight up, exact floor height.
    const PhysicsShape box =
        PhysicsShape::Box({0, -0.5f, 0}, Quaternion::Euler(0, 30, 0), {5, 0.5f, 5});
    ASSERT_TRUE(ShapeTests::Penetration(PhysicsShape::Capsule({0, 0.4f, 0}, {0, 1.4f, 0}, 0.5f),
                                        box, contact));
    EXPECT_NEAR(contact.normal.y, 1.0f, 1e-6f);
    EXPECT_NEAR(contact.depth, 0.1f, 1e-5f);
    EXPECT_TRUE(contact.levelFloor);
    // Compared exactly, unlike the depth: the top is -0.5 + 0.5 = 0, and turning the box about y
    // must not disturb it.
    EXPECT_EQ(contact.floorY, 0.0f);

    // Sphere against a wall's side: sideways, not a floor.
    const PhysicsShape wall = PhysicsShape::Box({2, 1, 0}, kIdentity, {0.5f, 1, 3});
    ASSERT_TRUE(ShapeTests::Penetration(PhysicsShape::Sphere({1.2f, 1, 0}, 0.5f), wall, contact));
    EXPECT_NEAR(contact.normal.x, -1.0f, 1e-6f);
    EXPECT_NEAR(contact.depth, 0.2f, 1e-5f);
    // The same contact object still held true from the capsule case, so this also shows that the
    // flag is written on each successful call.
    EXPECT_FALSE(contact.levelFloor);

    // A segment deep inside leaves by the nearest face.
    ASSERT_TRUE(ShapeTests::Penetration(
        PhysicsShape::Capsule({2.3f, 0.5f, 0}, {2.3f, 1.5f, 0}, 0.25f), wall, contact));
    EXPECT_NEAR(contact.normal.x, 1.0f, 1e-6f);
    // The face at x = 2.5 is 0.2 from the segment, and the radius adds 0.25. Leaving by x = 1.5
    // would take 0.8 + 0.25.
    EXPECT_NEAR(contact.depth, 0.45f, 1e-5f);

    // Box on box: the shallow axis wins.
    ASSERT_TRUE(ShapeTests::Penetration(UnitBox({0, 0.95f, 0.2f}), UnitBox({0, 0, 0}), contact));
    EXPECT_NEAR(contact.normal.y, 1.0f, 1e-6f);
    // The boxes share 1 - 0.95 = 0.05 along y but 0.8 along z and 1 along x, so up is the shortest
    // way out.
    EXPECT_NEAR(contact.depth, 0.05f, 1e-5f);
    EXPECT_TRUE(contact.levelFloor);

    // Overlap answers true for this same stacked pair; here a contact needs a depth above zero.
    EXPECT_FALSE(ShapeTests::Penetration(UnitBox({0, 1, 0}), UnitBox({0, 0, 0}), contact))
        << "touching is not penetrating";
}

TEST(ShapeTests, RaycastFindsTheEntryPointAndNormal) {
    ShapeCastHit hit;
    const Vector3 right = Vector3::right();
    ASSERT_TRUE(ShapeTests::Raycast(PhysicsShape::Sphere({5, 0, 0}, 1), {0, 0, 0}, right, 10, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);

    ASSERT_TRUE(ShapeTests::Raycast(PhysicsShape::Capsule({5, -2, 0}, {5, 2, 0}, 0.5f), {0, 1, 0},
                                    right, 10, hit));
    // At height 1 the ray meets the straight side, not a cap, so the entry is simply 5 - 0.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-5f);

    ASSERT_TRUE(ShapeTests::Raycast(UnitBox({5, 0, 0}, Quaternion::Euler(0, 45, 0)), {0, 0, 0},
                                    right, 10, hit));
    EXPECT_NEAR(hit.distance, 5.0f - 0.70710678f, 1e-5f);
    // The ray runs into a vertical edge where two faces meet. Either face's normal has this x
    // part, so the check holds whichever one is reported.
    EXPECT_NEAR(hit.normal.x, -0.70710678f, 1e-5f);

    // The surface is first met at distance 4, just beyond the 3.9 allowed.
    EXPECT_FALSE(
        ShapeTests::Raycast(PhysicsShape::Sphere({5, 0, 0}, 1), {0, 0, 0}, right, 3.9f, hit))
        << "too short";
    EXPECT_FALSE(
        ShapeTests::Raycast(PhysicsShape::Sphere({5, 0, 0}, 1), {0, 0, 0}, -right, 10, hit))
        << "behind";
    EXPECT_FALSE(ShapeTests::Raycast(UnitBox({0, 0, 0}), {0, 0, 0}, right, 10, hit))
        << "from inside";
}

TEST(ShapeTests, SphereCastSweepsTheRoundedShape) {
    ShapeCastHit hit;
    const Vector3 right = Vector3::right();
    ASSERT_TRUE(ShapeTests::SphereCast(PhysicsShape::Sphere({5, 0, 0}, 1), {0, 0, 0}, 0.5f, right,
                                       10, hit));
    // The distance is how far the moving centre travels, 5 - (1 + 0.5), while the point lies on
    // the target's surface at x = 4.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-5f);

    // Face of a box, then its edge: the swept sphere touches the rounded corner region.
    ASSERT_TRUE(ShapeTests::SphereCast(UnitBox({5, 0, 0}), {0, 0.2f, 0}, 0.5f, right, 10, hit));
    // At height 0.2 the centre is level with the face at x = 4.5, so it stops one radius short of
    // it.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    ASSERT_TRUE(ShapeTests::SphereCast(UnitBox({5, 0, 0}), {0, 0.9f, 0}, 0.5f, right, 10, hit));
    // Centre meets the edge (4.5, 0.5) at distance 0.5: x = 4.5 - sqrt(0.25 - 0.16).
    EXPECT_NEAR(hit.distance, 4.5f - 0.3f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
    // The box top is at 0.5, so a centre at 1.01 passes 0.51 above it, more than the radius.
    EXPECT_FALSE(ShapeTests::SphereCast(UnitBox({5, 0, 0}), {0, 1.01f, 0}, 0.5f, right, 10, hit));

    // Starting inside: distance 0, whatever the direction, even with none.
    ASSERT_TRUE(
        ShapeTests::SphereCast(UnitBox({0.5f, 0, 0}), {0, 0, 0}, 0.5f, Vector3::zero(), 0, hit));
    EXPECT_EQ(hit.distance, 0.0f);
    // With no length and no direction the cast is a plain overlap test, and the nearest face is
    // 4.5 away.
    EXPECT_FALSE(
        ShapeTests::SphereCast(UnitBox({5, 0, 0}), {0, 0, 0}, 0.5f, Vector3::zero(), 0, hit));
}

}  // namespace
}  // namespace sv
