/*
 * Pins down the small value types and helpers that the mesh code builds on: equality and hashing
 * of faces and edges, the pair of faces beside an edge, replacing a stretch of a ring, vertex
 * helpers and Perlin noise. Faces and edges serve as keys, so their equality and hash have to
 * agree. Most checks compare against values that can be worked out by hand; the noise values come
 * from a table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/worldmap/geometry/EdgeOnLoop.h"
#include "game/worldmap/geometry/Face.h"
#include "game/worldmap/geometry/Perlin.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

using Ext = WorldMapGenExtensions;

TEST(FaceTest, EqualityFollowsWindingAndIgnoresSubmesh) {
    struct Case {
        Face a, b;
        bool equal;
    };
    // Rotating the corners keeps the winding, so (5, 2, 9), (2, 9, 5) and (9, 5, 2) are one face.
    // Swapping two corners gives (5, 9, 2), which faces the other way and is a different one.
    const Case cases[] = {
        {{5, 2, 9}, {2, 9, 5}, true},  {{5, 2, 9}, {9, 5, 2}, true},
        {{5, 2, 9}, {5, 9, 2}, false}, {{1, 2, 3, 4}, {1, 2, 3, 7}, true},
        {{1, 2, 3}, {1, 2, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.a.X << c.a.Y << c.a.Z << " vs " << c.b.X << c.b.Y << c.b.Z);
        EXPECT_EQ(c.a == c.b, c.equal);
        if (c.equal) {
            // Hashed containers need equal keys to hash alike. Unequal faces are not compared,
            // since a collision between them is allowed.
            EXPECT_EQ(FaceHash{}(c.a), FaceHash{}(c.b));
        }
    }
    const std::unordered_set<Face> set{{5, 2, 9}, {2, 9, 5}, {9, 5, 2}, {5, 9, 2}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(FaceTest, WideIntegersKeepTheirLow16Bits) {
    const Face f{65536 + 7, 70000, -1, 65537};
    EXPECT_EQ(f.X, 7);
    EXPECT_EQ(f.Y, 70000 - 65536);
    EXPECT_EQ(f.Z, 65535);
    EXPECT_EQ(f.SubMesh, 1);
    EXPECT_EQ(Edge(65536 + 3, 9).A, 3);
}

TEST(EdgeTest, UndirectedEqualityAndOtherVertex) {
    EXPECT_EQ(Edge(3, 7), Edge(7, 3));
    EXPECT_EQ(EdgeHash{}(Edge(3, 7)), EdgeHash{}(Edge(7, 3)));
    EXPECT_NE(Edge(3, 7), Edge(3, 8));
    EXPECT_EQ(Edge(3, 7).OtherVertex(3), 7);
    EXPECT_EQ(Edge(3, 7).OtherVertex(7), 3);
    // Vertex 4 is not on the edge. The result is A unless the argument equals A, so callers must
    // pass one of the edge's ends to get a meaningful answer.
    EXPECT_EQ(Edge(3, 7).OtherVertex(4), 3);
}

TEST(EdgeOnLoopTest, FaceVertexIsOffTheEdgeAndEqualityIsTheEdgesAlone) {
    const Face f{4, 5, 6};
    EXPECT_EQ((EdgeOnLoop{Edge(5, 6), f}.FaceVertex()), 4);
    EXPECT_EQ((EdgeOnLoop{Edge(6, 4), f}.FaceVertex()), 5);
    EXPECT_EQ((EdgeOnLoop{Edge(4, 5), f}.FaceVertex()), 6);
    EXPECT_EQ((EdgeOnLoop{Edge(5, 6), f}), (EdgeOnLoop{Edge(6, 5), Face{1, 2, 3}}));
}

TEST(FacePairTest, AddRemoveCountFirst) {
    const Face a{1, 2, 3}, b{3, 2, 4}, c{2, 1, 5};
    FacePair pair{a, Face::Empty()};
    EXPECT_EQ(Ext::Count(pair), 1);
    pair = Ext::TryAdd(pair, Face{2, 3, 1});  // already there, rotated
    EXPECT_EQ(pair.second, Face::Empty());
    pair = Ext::TryAdd(pair, b);
    EXPECT_EQ(pair, (FacePair{a, b}));
    // Presence is tested before fullness, so adding a known face to a full pair is harmless; a new
    // third face throws.
    EXPECT_EQ(Ext::TryAdd(pair, b), pair);  // full and already there: unchanged
    EXPECT_EQ(Ext::Other(pair, a), b);
    EXPECT_EQ(Ext::Other(pair, b), a);

    try {
        Ext::TryAdd(pair, c);
        FAIL() << "a third face must not fit";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot add face to edge that already has two faces");
    }

    // Removing the first face moves the second one forward, so the free slot, marked by
    // Face::Empty(), ends up last.
    const FacePair removed = Ext::TryRemove(pair, a);
    EXPECT_EQ(removed, (FacePair{b, Face::Empty()}));
    EXPECT_EQ(Ext::Count(removed), 1);
    EXPECT_EQ(Ext::First(removed), b);
    EXPECT_EQ(Ext::TryRemove(pair, b), (FacePair{a, Face::Empty()}));
    EXPECT_EQ(Ext::TryRemove(pair, c), pair);
    EXPECT_EQ(Ext::First(FacePair{Face::Empty(), b}), b);
    EXPECT_EQ(Ext::Count(FacePair{}), 0);
}

TEST(ReplaceRangeTest, RingCases) {
    // The list is a ring, so a range may run past the end and go on at the front. In the case of
    // index 2 and length 3 the range is c, d, a: c becomes p, then d at 3 is erased before a at 0,
    // because erasing a first would shift d to 2.
    struct Case {
        std::string list;
        std::size_t index, length;
        std::string with, expected;
    };
    const Case cases[] = {
        {"abcd", 3, 2, "pqs", "qsbcp"},  // wraps: d and a overwritten, s follows a
        {"abcd", 3, 2, "p", "bcp"},      // the wrapped surplus entry goes
        {"abcd", 1, 2, "pqs", "apqsd"},  // inside the list: insert after the range
        {"abcd", 2, 2, "pqs", "sabpq"},  // last pair: the extra entry goes to the front (= end)
        {"abcd", 2, 3, "p", "bp"},       // tail removed before the wrapped front
        {"abcd", 0, 2, "pq", "pqcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " " + std::to_string(c.index) + " " + std::to_string(c.length) + " " +
                     c.with);
        std::vector<char> list(c.list.begin(), c.list.end());
        Ext::ReplaceRange(list, c.index, c.length, std::vector<char>(c.with.begin(), c.with.end()));
        EXPECT_EQ(std::string(list.begin(), list.end()), c.expected);
    }
}

TEST(WorldMapGenExtensionsTest, NormalFollowsWindingAndDegenerateFacesGiveZero) {
    const std::vector<Vector3> v{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}};
    EXPECT_TRUE(Ext::FaceNormal(Face{0, 1, 2}, v).Equals(Vector3{0, 0, 1}));
    EXPECT_TRUE(Ext::FaceNormal(Face{0, 2, 1}, v).Equals(Vector3{0, 0, -1}));
    // Vertices 0, 1 and 3 lie on one line, so the cross product has no length and dividing by it
    // would give NaN; zero is expected instead.
    EXPECT_TRUE(Ext::FaceNormal(Face{0, 1, 3}, v).Equals(Vector3::zero()));
    EXPECT_TRUE(Ext::Center(Face{0, 1, 2}, v).Equals(Vector3{1.0f / 3, 1.0f / 3, 0}));
    EXPECT_TRUE(Ext::AsDeltaVector(Edge(1, 2), v).Equals(Vector3{-1, 1, 0}));
}

TEST(WorldMapGenExtensionsTest, VertexListStopsAt16BitIndices) {
    std::vector<Vector3> v(65535);
    // 65535 is the largest 16-bit index. The next one, 65536, would wrap to 0 and point at the
    // wrong vertex, so the append throws and the size stays as it was.
    EXPECT_EQ(Ext::AppendVertex(v, Vector3::one()), 65535);
    EXPECT_THROW(Ext::AppendVertex(v, Vector3::one()), std::length_error);
    EXPECT_EQ(v.size(), 65536u);
}

TEST(PerlinTest, ValuesAtLatticeAndInnerPoints) {
    struct Case {
        float x, y, z;
        double expected;
    };
    // Expected values from the reference algorithm in double precision.
    const Case cases[] = {
        {0, 0, 0, 0.0},
        {1, 2, 3, 0.0},
        {-4, 17, -300, 0.0},
        {3.14f, 42, 7, 0.13691995878400012},
        {0.5f, 0.5f, 0.5f, -0.25},
        {-0.5f, -1.25f, -3.75f, -0.1830000877380371},
        {-7.3f, 2.6f, -0.1f, 0.530480071534387},
        {12.34f, -56.78f, 90.12f, 0.2436181581157053},
    };
    // Noise is 0 wherever all three coordinates are whole. Negative inputs need rounding down, not
    // towards zero: -0.5 lies in cell -1 at offset 0.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
        EXPECT_NEAR(Perlin::Noise(c.x, c.y, c.z), c.expected, 2e-5);
        EXPECT_FLOAT_EQ(Perlin::Noise(Vector3{c.x, c.y, c.z}), Perlin::Noise(c.x, c.y, c.z));
    }
}

TEST(PerlinTest, RepeatsEvery256UnitsAcrossZero) {
    for (const float x : {-0.3f, -130.7f, 2.2f}) {
        EXPECT_NEAR(Perlin::Noise(x, 1.5f, -2.25f), Perlin::Noise(x + 256.0f, 1.5f, -2.25f), 1e-4);
        EXPECT_NEAR(Perlin::Noise(1.5f, x, 0.75f), Perlin::Noise(1.5f, x - 256.0f, 0.75f), 1e-4);
    }
    // As a float, 1e12 is a whole multiple of 256 and so matches 0. It also exceeds the 32-bit
    // integer range, so the cell number must be reduced before such a conversion.
    EXPECT_NEAR(Perlin::Noise(0.25f, 0.5f, 1e12f), Perlin::Noise(0.25f, 0.5f, 0.0f), 1e-6);
}

}  // namespace
}  // namespace sv
