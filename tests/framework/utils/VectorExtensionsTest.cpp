/*
 * Checks the vector helpers through tables of computed and expected values, one row per helper or
 * variant. Both tables are evaluated when they are built, and the loops only compare, with the
 * row's name attached to a failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/utils/VectorExtensions.h"

namespace sv {
namespace {

// Compares by component with gtest's float tolerance, so a failure names the axis that differs.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}
void ExpectVector(const Vector2& actual, const Vector2& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

TEST(VectorExtensionsTest, ThreeComponentResults) {
    // Three different components, so a swapped or dropped axis changes the result.
    const Vector3 v{1, 2, 3};
    // An empty argument to With or Add leaves that axis alone. In the ToVector3On names the
    // letters give the target axes in order: for YX, 7 goes to y and 8 to x, giving 8, 7, 0, and
    // the unnamed axis becomes 0.
    const struct {
        const char* name;
        Vector3 actual;
        Vector3 expected;
    } cases[] = {
        {"WithX", WithX(v, 0), {0, 2, 3}},
        {"WithY", WithY(v, 0), {1, 0, 3}},
        {"WithZ", WithZ(v, 0), {1, 2, 0}},
        {"With y and z", With(v, {}, 5, 6), {1, 5, 6}},
        {"With nothing", With(v), {1, 2, 3}},
        {"AddX", AddX(v, 1), {2, 2, 3}},
        {"AddY", AddY(v, 1), {1, 3, 3}},
        {"AddZ", AddZ(v, 1), {1, 2, 4}},
        {"Add x and z", Add(v, 1, {}, -1), {2, 2, 2}},
        {"AddAll", AddAll(v, 0.5f), {1.5f, 2.5f, 3.5f}},
        {"MultipliedBy", MultipliedBy(v, 2), {2, 4, 6}},
        {"MultipliedBy of a 2-vector", MultipliedBy(Vector2{1, 2}, 3), {3, 6, 0}},
        {"ScaleWith", ScaleWith(v, Vector3{2, 0, -1}), {2, 0, -3}},
        {"ToVector3OnXY", ToVector3OnXY({7, 8}), {7, 8, 0}},
        {"ToVector3OnXZ", ToVector3OnXZ({7, 8}), {7, 0, 8}},
        {"ToVector3OnYX", ToVector3OnYX({7, 8}), {8, 7, 0}},
        {"ToVector3OnYZ", ToVector3OnYZ({7, 8}), {0, 7, 8}},
        {"ToVector3OnZX", ToVector3OnZX({7, 8}), {8, 0, 7}},
        {"ToVector3OnZY", ToVector3OnZY({7, 8}), {0, 8, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVector(c.actual, c.expected);
    }
}

TEST(VectorExtensionsTest, TwoComponentResults) {
    const Vector3 v{1, 2, 3};
    // Here the letters name the source axes in output order, so ZX of 1, 2, 3 is 3, 1. Scaling by
    // a 3-vector ignores its z.
    const struct {
        const char* name;
        Vector2 actual;
        Vector2 expected;
    } cases[] = {
        {"WithX", WithX(Vector2{1, 2}, 9), {9, 2}},
        {"WithY", WithY(Vector2{1, 2}, 9), {1, 9}},
        {"ScaleWith", ScaleWith(Vector2{1, 2}, Vector3{3, 4, 5}), {3, 8}},
        {"ToVector2ByXY", ToVector2ByXY(v), {1, 2}},
        {"ToVector2ByXZ", ToVector2ByXZ(v), {1, 3}},
        {"ToVector2ByYX", ToVector2ByYX(v), {2, 1}},
        {"ToVector2ByYZ", ToVector2ByYZ(v), {2, 3}},
        {"ToVector2ByZX", ToVector2ByZX(v), {3, 1}},
        {"ToVector2ByZY", ToVector2ByZY(v), {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVector(c.actual, c.expected);
    }
}

TEST(VectorExtensionsTest, IntegerRangesAreHalfOpenAndFloatRangesOpen) {
    // Only the lower bound separates the two: 2 lies in the integer range 2 to 5 but not in the
    // float one, and 5 lies in neither.
    const struct {
        int n;
        bool inInteger;
        bool inFloat;
    } cases[] = {
        {1, false, false}, {2, true, false}, {3, true, true}, {4, true, true}, {5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ContainsInBetween(Vector2Int{2, 5}, c.n), c.inInteger);
        EXPECT_EQ(ContainsInBetween(Vector2{2, 5}, c.n), c.inFloat);
    }
}

}  // namespace
}  // namespace sv
