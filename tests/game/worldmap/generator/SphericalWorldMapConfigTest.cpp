/*
 * Checks the planet settings: what the defaults generate, which numbers are derived from them, how
 * they survive a JSON file and what they draw when selected. The fixture's Generate sends a
 * configuration through the full pipeline and hands back the finished sphere, while the other
 * tests work on settings objects directly. Smaller tests cover the jitter curve and the rotation
 * between opposite vectors. Debug markers are global, so the tests that generate or draw clear
 * them before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "game/worldmap/generator/PlanetGenerationPipeline.h"
#include "game/worldmap/generator/SphericalWorldMapConfig.h"
#include "game/worldmap/generator/SvgDebugDraw.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/engine/Debug.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/StoreError.h"

namespace sv {
namespace {

// The process id in the name keeps test processes running side by side from overwriting each
// other's files. The caller removes the file.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("stormvale_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// What the default settings make of a small icosphere (three subdivisions).
class SphericalWorldMapConfigDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { SwmDebug::ClearAll(); }
    void TearDown() override { SwmDebug::ClearAll(); }

    // Generates with the given settings and the default random stream.
    static MultimeshIcoSphere Generate(SphericalWorldMapConfig config) {
        // The configuration arrives by value, so generation cannot alter the caller's settings.
        // The sphere is returned by value because the pipeline and its stream end with this
        // function.
        Pcg32Random random;
        PlanetGenerationPipeline pipeline(config, random, 3);
        pipeline.Generate();
        return pipeline.Sphere();
    }
};

// With no octaves and no offset the noise is exactly 0 everywhere, and 0 counts as water. The
// sphere therefore ends up without areas although ten were requested, which is logged as an error
// and not thrown.
TEST_F(SphericalWorldMapConfigDefaultsTest, NoLandOctavesLeaveTheTenAreaCentresAtSea) {
    LogCapture capture;
    const SphericalWorldMapConfig config;
    EXPECT_TRUE(Generate(config).SubMeshes().empty());
    EXPECT_TRUE(capture->Contains(LogType::Error, "there will be less than 10 areas!"));
    EXPECT_EQ(config.AreaSplitting.NumberOfAreas(), 10);
    EXPECT_EQ(config.Flags.FlagsPerArea(), 4);
}

TEST_F(SphericalWorldMapConfigDefaultsTest, AllLandSplitsIntoTenAreasWithJitteredGroundAndSkirts) {
    SphericalWorldMapConfig config;
    // Without the cutout no vertex becomes water, so all ten centres find land.
    config.Cutout.Enabled = false;
    const MultimeshIcoSphere sphere = Generate(config);
    const auto areas = sphere.SubMeshes();
    ASSERT_EQ(areas.size(), 10u);
    for (const auto& area : areas) {
        SCOPED_TRACE("area " + std::to_string(area->Index));
        // A single loop means the area is in one piece and has no hole.
        EXPECT_EQ(area->OuterBorderLoops.size(), 1u);
        EXPECT_GT(area->Faces.size(), area->SurfaceFaces.size()) << "no skirt below the coast";
    }
    // Ground moves at most the random jitter (0.01) off the unit sphere; skirt bottoms sit
    // 0.1 of the radius lower.
    for (const Vector3& v : sphere.vertices) {
        // The two bands are 0.99 to 1.01 for ground and 0.891 to 0.909 for skirt bottoms, with
        // 1e-5 for float rounding. They do not overlap, so a vertex at 0.95, for example, fails
        // both.
        const float radius = v.magnitude();
        const bool ground = radius >= 0.99f - 1e-5f && radius <= 1.01f + 1e-5f;
        const bool skirt = radius >= 0.9f * 0.99f - 1e-5f && radius <= 0.9f * 1.01f + 1e-5f;
        EXPECT_TRUE(ground || skirt) << radius;
    }
}

TEST(SphericalWorldMapConfigTest, NoiseSeedInt) {
    struct Case {
        float seed;
        std::int32_t expected;
    };
    // The integer form is the seed times 1000, cut towards zero: -1.2345 gives -1234.5 and then
    // -1234, not -1235. Infinity has no integer form and maps to the smallest 32-bit value.
    const Case cases[] = {
        {0.0005f, 0},
        {-1.2345f, -1234},
        {12.5f, 12500},
        {999999.0f, 999999000},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) {
        SphericalWorldMapConfig config;
        config.NoiseSeed = c.seed;
        EXPECT_EQ(config.NoiseSeedInt(), c.expected) << c.seed;
    }

    // Random seeds are whole numbers whose integer form always fits.
    SphericalWorldMapConfig config;
    Pcg32Random random{3};
    // The largest possible draw, 999999, gives 999999000, well below the 32-bit limit of
    // 2147483647. That product has no exact float, as floats of this size are 64 apart, so the
    // equality below also requires the multiplication to be done in a wider type.
    for (int i = 0; i < 200; ++i) {
        config.RandomSeed(random);
        ASSERT_EQ(config.NoiseSeed, std::floor(config.NoiseSeed));
        ASSERT_GE(config.NoiseSeed, 0.0f);
        ASSERT_LT(config.NoiseSeed, 1000000.0f);
        ASSERT_EQ(config.NoiseSeedInt(), static_cast<std::int32_t>(config.NoiseSeed) * 1000);
    }
}

TEST(SphericalWorldMapConfigTest, AreaAndFlagCounts) {
    AreaSplittingSettings areas;
    areas.UseCustomAreas = true;
    EXPECT_EQ(areas.NumberOfAreas(), 0);
    // In custom mode the count comes from the list, so the setter changes just the stored random
    // count, which becomes visible once custom mode is off.
    areas.SetNumberOfAreas(5);
    EXPECT_EQ(areas.NumberOfAreas(), 0);
    EXPECT_EQ(areas.numberOfRandomAreas, 5);
    areas.UseCustomAreas = false;
    EXPECT_EQ(areas.NumberOfAreas(), 5);

    // The second centre has length zero: it must stay zero, since dividing by its length would
    // turn it into NaN.
    areas.CustomAreas = {{3, {0, 2, 0}}, {4, {0, 0, 0}}};
    areas.NormalizeAreaCenters();
    EXPECT_TRUE(areas.CustomAreas[0].AreaCenter.Equals(Vector3{0, 1, 0}));
    EXPECT_TRUE(areas.CustomAreas[1].AreaCenter.Equals(Vector3::zero()));
    EXPECT_EQ(areas.CustomAreas[1].Color, 4);

    FlagSettings flags;
    flags.UseCustomFlags = true;
    flags.CustomFlags.Set(2, {1, 2, 3});
    flags.CustomFlags.Set(7, {4});
    EXPECT_EQ(flags.FlagsPerArea(), 2);
    // The 9 is stored but stays hidden while custom flags are in use, the same split between list
    // and number as for areas.
    flags.SetFlagsPerArea(9);
    EXPECT_EQ(flags.FlagsPerArea(), 2);
    flags.UseCustomFlags = false;
    EXPECT_EQ(flags.FlagsPerArea(), 9);
}

TEST(SphericalWorldMapConfigTest, SettingsFileRoundTripAndErrors) {
    SphericalWorldMapConfig c;
    c.DrawDebug = DebugItemType::AreaCenters | DebugItemType::AreaVertices;
    c.NoiseSeed = 4821.5f;
    c.ShadingMode = WorldMapVertexLayout::SharpEdges;
    c.Cutout.PerlinFrequencies = {{1.5f, 1.0f}, {4.0f, 0.25f}};
    c.AreaSplitting.DistanceMode = AreaSplittingSettings::DistanceCalculationMode::VertexManhattan;
    c.AreaSplitting.CustomAreas = {{2, {0.1f, 0.2f, 0.3f}}};
    c.Jitter.PerlinJitterCurve.Keys = {{-1, -0.05f}, {1, 0.05f}};
    c.Jitter.PerlinJitterCurve.Tangents = JitterCurve::TangentMode::Linear;
    c.Flags.CustomFlags.Set(3, {5, 8});

    const std::string path = TempPath("planet_settings.json");
    c.Save(path);
    const SphericalWorldMapConfig back = SphericalWorldMapConfig::Load(path);
    EXPECT_EQ(back.DrawDebug, c.DrawDebug);
    // 4821.5 is exact in binary, so the round trip can be compared for equality.
    EXPECT_EQ(back.NoiseSeed, 4821.5f);
    EXPECT_EQ(back.ShadingMode, WorldMapVertexLayout::SharpEdges);
    ASSERT_EQ(back.Cutout.PerlinFrequencies.size(), 2u);
    EXPECT_EQ(back.Cutout.PerlinFrequencies[1].Amplitude, 0.25f);
    EXPECT_EQ(back.AreaSplitting.DistanceMode, c.AreaSplitting.DistanceMode);
    EXPECT_TRUE(back.AreaSplitting.CustomAreas.at(0).AreaCenter.Equals(Vector3{0.1f, 0.2f, 0.3f}));
    // 0.5 lies three quarters of the way from key -1 to key 1, so the line gives -0.05 + 0.75 *
    // 0.1 = 0.025. Both keys must have been restored for this to hold.
    EXPECT_FLOAT_EQ(back.Jitter.PerlinJitterCurve.Evaluate(0.5f), 0.025f);
    EXPECT_EQ(*back.Flags.CustomFlags.Find(3), (std::vector<std::uint16_t>{5, 8}));

    // A hand-written file: missing keys keep their defaults, enums may be given by name.
    {
        // The block closes the stream, so the text is on disk before Load reads it.
        std::ofstream file(path, std::ios::trunc);
        file << R"({"NoiseSeed": 7, "AreaSplitting": {"DistanceMode": "VertexManhattan"}})";
    }
    const SphericalWorldMapConfig partial = SphericalWorldMapConfig::Load(path);
    EXPECT_EQ(partial.NoiseSeed, 7.0f);
    EXPECT_EQ(partial.AreaSplitting.DistanceMode, c.AreaSplitting.DistanceMode);
    EXPECT_EQ(partial.AreaSplitting.numberOfRandomAreas, 10);

    {
        std::ofstream file(path, std::ios::trunc);
        file << R"({"Rounding": {"AngleSmoothingAmount": "lots"}})";
    }
    // Caught by hand because the message matters: it has to name both the file and the offending
    // key, so that someone editing settings can find the mistake.
    try {
        SphericalWorldMapConfig::Load(path);
        FAIL() << "a text where a number belongs must not load";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("AngleSmoothingAmount"), std::string::npos)
            << e.what();
    }
    std::remove(path.c_str());
    // The file is gone by now, and a missing file must raise the same error type as a malformed
    // one.
    EXPECT_THROW(SphericalWorldMapConfig::Load(path), StoreError);
}

TEST(JitterCurveTest, LinearAndSmoothEvaluation) {
    JitterCurve curve;
    // A curve without keys is level at 0.
    EXPECT_EQ(curve.Evaluate(0.3f), 0.0f);
    curve.Keys = {{0, 0}, {1, 1}, {2, 0}};
    curve.Tangents = JitterCurve::TangentMode::Linear;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.25f);
    // Halfway between the keys (1, 1) and (2, 0), hence 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.5f);
    EXPECT_EQ(curve.Evaluate(-3.0f), 0.0f);  // held at the ends
    EXPECT_EQ(curve.Evaluate(9.0f), 0.0f);
    // NaN fails every ordered comparison, so tests against the end keys cannot catch it; it must
    // come out as NaN and not as a key's value.
    EXPECT_TRUE(std::isnan(curve.Evaluate(std::nanf(""))));

    curve.Tangents = JitterCurve::TangentMode::Smooth;
    // Smoothing changes the shape between keys but still passes through the key itself.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    // The middle key's neighbours are level, so the peak is flat and rounder than the line.
    EXPECT_GT(curve.Evaluate(0.75f), 0.75f);
    // The keys are mirrored around 1, so points 0.25 to either side must have the same height.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), curve.Evaluate(1.25f));
}

TEST(SphericalWorldMapConfigTest, SelectionDrawsCustomCentresAndFilteredMarkers) {
    SwmDebug::ClearAll();
    SphericalWorldMapConfig c;
    c.AreaSplitting.UseCustomAreas = true;
    c.AreaSplitting.CustomAreas = {{1, {0, 1, 0}}, {1, {1, 0, 0}}};
    c.DrawDebug = DebugItemType::CustomAreaCenters;
    // This marker's kind is not in DrawDebug. Its radius of 0.1 would come out as 5.00 pixels, the
    // text the last check searches for.
    SwmDebug::Add(Vector3{0, 0, 1}, DebugItemType::AreaVertices, 0, 0.1f);

    // 100 pixels cover -1 to 1, so one unit is 50 pixels and y points up: (0, 1) lands at 50 + 0
    // and 50 - 50, that is (50, 0). A circle of 10 pixels is therefore 0.2 units in radius.
    SvgDebugDraw svg(100, 1.0f);
    c.DrawGizmosSelected(svg, Vector3::zero(), Vector3::one());
    c.DrawGizmosSelected(svg, Vector3::zero(), Vector3::one());  // redrawing replaces, not adds
    // Without removal of the earlier markers, the second call would leave two spheres under index
    // 1.
    EXPECT_EQ(SwmDebug::SpheresByIndex().Find(1)->size(), 1u);
    const std::string text = svg.ToString();
    // Centre (0, 1) at the top middle in white, (1, 0) at the right edge in cyan.
    EXPECT_NE(text.find(R"(<circle cx="50.00" cy="0.00" r="10.00" fill="#ffffff"/>)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<circle cx="100.00" cy="50.00" r="10.00" fill="#00ffff"/>)"),
              std::string::npos);
    EXPECT_EQ(text.find("r=\"5.00\""), std::string::npos);  // the area vertex kind is not drawn
    SwmDebug::ClearAll();
}

// The cross product of opposite vectors is zero and gives no rotation axis, so a perpendicular one
// has to be chosen. Several directions are tried because a fixed fallback axis would fail for a
// vector parallel to it. The test checks where the vector ends up, as many axes are equally right.
TEST(SphericalWorldMapConfigTest, ShortestRotationBetweenOppositeVectors) {
    for (const Vector3& from : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0.6f, 0, 0.8f}}) {
        const Quaternion q = Quaternion::FromToRotation(from, -from);
        const Vector3 to = q * from;
        EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x));
        EXPECT_NEAR(Vector3::Distance(to, -from), 0.0f, 1e-5f) << from;
    }
}

}  // namespace
}  // namespace sv
