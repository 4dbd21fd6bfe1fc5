/*
 * Exercises the finishing steps of a generated area: radial jitter, the skirt under border loops,
 * vertex duplication for flat shading and the choice of preview flags. Except for the flag
 * preview, the tests start from one hand-built triangle, so vertex and face counts can be worked
 * out by hand. Generators are built from the fixture's config and random, and later changes to
 * config still reach them. The recording random source shows which seed was used and whether a
 * restart happened at all.
 */
#include "game/worldmap/generator/SurfaceFinishing.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/worldmap/generator/SphericalWorldMapGenerator.h"
#include "game/worldmap/generator/SphericalWorldMapSingeAreaFlagGenerator.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

// Remembers the seeds it was restarted with.
class SeedRecordingRandom : public Pcg32Random {
public:
    void InitState(std::int32_t seed) override {
        // Recording comes on top of the real restart, so draws keep the base class's sequence. A
        // restart made inside the base constructor would not reach this override and is not
        // listed.
        seeds.push_back(seed);
        Pcg32Random::InitState(seed);
    }
    std::vector<std::int32_t> seeds;
};

// One triangle as area 0: its border is a single loop of three entries.
MultimeshIcoSphere OneTriangle() {
    MultimeshIcoSphere sphere;
    // Unit vectors on the three axes make radial scaling easy to read: a factor of 1.1 turns (0,
    // 1, 0) into (0, 1.1, 0) and leaves the zeros alone.
    sphere.vertices = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    SubmeshMap areas;
    areas.Set(0, std::make_shared<Submesh>(0, std::vector<Face>{Face(0, 1, 2)}));
    sphere.SetSubMeshes(std::move(areas));
    return sphere;
}

class SurfaceFinishingTest : public ::testing::Test {
protected:
    void SetUp() override { SwmDebug::ClearAll(); }
    void TearDown() override { SwmDebug::ClearAll(); }

    SphericalWorldMapConfig config;
    SeedRecordingRandom random;
};

TEST_F(SurfaceFinishingTest, JitterScalesRadiallyWithinItsLimits) {
    MultimeshIcoSphere sphere = OneTriangle();
    SphericalWorldMapGenerator generator(sphere, config, random);
    config.Jitter.UsePerlinJitter = false;
    config.Jitter.RandomJitterAmount = 0.0f;
    SurfaceFinishing::Jitter(generator, random);
    EXPECT_TRUE(sphere.vertices[1].Equals(Vector3(0, 1, 0)));

    // A curve that asks for 1.3 is held at 1 + MaxJitter.Positive.
    config.Jitter.UsePerlinJitter = true;
    // A single key makes the curve flat at 0.3 whatever noise value is looked up. The factor 1 +
    // 0.3 = 1.3 then meets the default limit, which the expected 1.1 puts at 0.1.
    config.Jitter.PerlinJitterCurve.Keys = {{0.0f, 0.3f}};
    SurfaceFinishing::Jitter(generator, random);
    EXPECT_FLOAT_EQ(sphere.vertices[1].y, 1.1f);
    EXPECT_FLOAT_EQ(sphere.vertices[1].x, 0.0f);

    config.Jitter.MaxJitter = {-0.2f, -0.1f};  // lower 1.2 above upper 0.9
    EXPECT_THROW(SurfaceFinishing::Jitter(generator, random), std::invalid_argument);
    EXPECT_FLOAT_EQ(sphere.vertices[1].y, 1.1f);
}

TEST_F(SurfaceFinishingTest, SkirtHangsUnderEachLoop) {
    struct Case {
        WorldMapVertexLayout layout;
        std::size_t newVertices;
    };
    // The loop has three entries and each wall takes two faces, hence 6 new faces in both layouts.
    // Smooth adds 4 vertices, one more than the loop has entries; SharpEdges adds twice that
    // because its walls do not share the surface's vertices.
    for (const Case c :
         {Case{WorldMapVertexLayout::Smooth, 4}, Case{WorldMapVertexLayout::SharpEdges, 8}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        MultimeshIcoSphere sphere = OneTriangle();
        config.ShadingMode = c.layout;
        SurfaceFinishing::ExtrudeEdges(sphere, config);
        const auto area = sphere.SubMeshes()[0];
        EXPECT_EQ(area->SurfaceFaces.size(), 1u);
        EXPECT_EQ(area->Faces.size(), 1u + 6u);
        ASSERT_EQ(sphere.vertices.size(), 3u + c.newVertices);
        EXPECT_EQ(area->OuterBorderLoops.size(), 1u);
        // The first new vertex is the bottom under the loop's first vertex, 0.1 down.
        const std::uint16_t first = area->OuterBorderLoops[0][0].Edge.A;
        EXPECT_TRUE(sphere.vertices[3].Equals(sphere.vertices[first] * 0.9f));
        const Face wall = area->Faces[1];
        // Indices 0 to 2 belong to the triangle, so 3 or more marks a vertex made for the skirt.
        const bool usesOwnTop = wall.X >= 3;
        EXPECT_EQ(usesOwnTop, c.layout == WorldMapVertexLayout::SharpEdges);
    }
}

TEST_F(SurfaceFinishingTest, FlatLayoutGivesEveryFaceItsOwnVertices) {
    MultimeshIcoSphere sphere = OneTriangle();
    SurfaceFinishing::ExtrudeEdges(sphere, config);
    const std::vector<Vector3> vertices = sphere.vertices;
    const std::vector<Face> faces = sphere.SubMeshes()[0]->Faces;
    config.ShadingMode = WorldMapVertexLayout::Smooth;
    SurfaceFinishing::DuplicateVerticesForShading(sphere, config);
    EXPECT_EQ(sphere.vertices.size(), vertices.size());

    config.ShadingMode = WorldMapVertexLayout::Flat;
    SurfaceFinishing::DuplicateVerticesForShading(sphere, config);
    const auto& flat = sphere.SubMeshes()[0]->Faces;
    ASSERT_EQ(sphere.vertices.size(), 3 * faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(flat[i].VerticesCw(),
                  (std::array<std::uint16_t, 3>{static_cast<std::uint16_t>(3 * i),
                                                static_cast<std::uint16_t>(3 * i + 1),
                                                static_cast<std::uint16_t>(3 * i + 2)}));
        // Slot 3 * i + 1 takes the position of the old Y corner: face 2 owns vertices 6, 7 and 8,
        // and 7 copies the one its Y named before.
        EXPECT_TRUE(sphere.vertices[3 * i + 1].Equals(vertices[faces[i].Y]));
    }

    // 21,846 faces need 65,538 vertices: refused before any face is renumbered.
    MultimeshIcoSphere large = OneTriangle();
    large.SubMeshes()[0]->Faces.assign(21846, Face(0, 1, 2));
    EXPECT_THROW(SurfaceFinishing::DuplicateVerticesForShading(large, config), std::length_error);
    EXPECT_EQ(large.vertices.size(), 3u);
    EXPECT_EQ(large.SubMeshes()[0]->Faces[1].VerticesCw(), (std::array<std::uint16_t, 3>{0, 1, 2}));
}

TEST_F(SurfaceFinishingTest, FlagPreviewDrawsDistinctFacesOrUsesStoredOnes) {
    MultimeshIcoSphere sphere;
    sphere.iterations = 1;
    sphere.GenerateData();
    // ExtrudeEdges does not run here, so the surface list is filled by hand. One subdivision gives
    // 80 faces, which is why 81 flags are too many further down.
    sphere.SubMeshes()[0]->SurfaceFaces = sphere.SubMeshes()[0]->Faces;
    SphericalWorldMapGenerator generator(sphere, config, random);
    config.NoiseSeed = 12.5f;
    config.Flags.numberOfRandomFlags = 5;
    config.Flags.UseCustomFlags = false;

    SphericalWorldMapSingeAreaFlagGenerator flags(generator, random, 0);
    flags.GenerateFlags();
    EXPECT_EQ(random.seeds, std::vector<std::int32_t>{12500});
    ASSERT_EQ(flags.Flags().size(), 5u);
    std::set<std::uint16_t> distinct;
    for (const auto& flag : flags.Flags()) {
        distinct.insert(flag.surfaceFace);
    }
    EXPECT_EQ(distinct.size(), 5u);
    flags.HideFlags();
    EXPECT_FALSE(flags.Flags()[0].active);

    // Stored flags win and nothing is drawn.
    config.Flags.CustomFlags.Set(0, {7, 3});
    flags.GenerateFlags();
    // UseCustomFlags is still false, so an entry stored for the area is enough to be used. The
    // count staying at 1 shows that the random source was not restarted.
    EXPECT_EQ(random.seeds.size(), 1u);
    ASSERT_EQ(flags.Flags().size(), 2u);
    EXPECT_EQ(flags.Flags()[0].surfaceFace, 7);

    // More flags than faces fails at once instead of drawing for ever.
    config.Flags.CustomFlags.Clear();
    config.Flags.numberOfRandomFlags = 81;
    EXPECT_THROW(flags.GenerateFlags(), std::invalid_argument);
}

TEST_F(SurfaceFinishingTest, FlagSeedWrapsAtTheTopOfTheSeedRange) {
    // 200 one-face areas, so an area position can push the seed past the 32-bit maximum.
    MultimeshIcoSphere sphere = OneTriangle();
    SubmeshMap areas;
    for (std::uint16_t a = 0; a < 200; ++a) {
        auto area = std::make_shared<Submesh>(a, std::vector<Face>{Face(0, 1, 2)});
        area->SurfaceFaces = area->Faces;
        areas.Set(a, area);
    }
    sphere.SetSubMeshes(std::move(areas));
    SphericalWorldMapGenerator generator(sphere, config, random);
    config.NoiseSeed = 2147483.5f;  // NoiseSeedInt 2147483500
    config.Flags.numberOfRandomFlags = 1;

    SphericalWorldMapSingeAreaFlagGenerator flags(generator, random, 199);
    flags.GenerateFlags();
    // The seed is NoiseSeedInt plus the area position: 2147483500 + 199 = 2147483699, which is 52
    // past the maximum 2147483647. The first step past it lands on the minimum, leaving 51 more.
    EXPECT_EQ(random.seeds,
              std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min() + 51});
}

}  // namespace
}  // namespace sv
