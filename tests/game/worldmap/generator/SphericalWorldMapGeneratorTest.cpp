/*
 * Checks the steps that divide an icosphere into areas. Noise marks each vertex as land or water,
 * area centres then label the land by straight distance or by waves along the edges, and the faces
 * are split by label, optionally sorted, and rounded at the corners. Labels are in vertex order
 * and are both input and output of the labelling steps. Some tests run a single step on labels
 * made by hand, others run CutoutAndSplitAreas as a whole. The generator works on the fixture's
 * own sphere, settings and stream, so changes made after its construction take effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/worldmap/generator/SphericalWorldMapGenerator.h"
#include "game/worldmap/geometry/Perlin.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/engine/Debug.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

class SphericalWorldMapGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        SwmDebug::ClearAll();
        Debug::SetConsoleEnabled(false);
        // The count must be set first, because GenerateData builds the mesh from it.
        sphere.iterations = 2;
        sphere.GenerateData();
    }
    void TearDown() override {
        SwmDebug::ClearAll();
        Debug::SetConsoleEnabled(true);
    }

    // Builds labelling input with one entry per vertex: 0 for land not yet assigned, kWater for
    // sea. The parameter is a plain function pointer, so the lambdas passed in cannot capture
    // anything.
    VertexLabels Labels(bool (*land)(const Vector3&)) const {
        VertexLabels labels;
        for (const Vector3& v : sphere.vertices)
            labels.push_back(land(v) ? 0 : kWater);
        return labels;
    }
    // Centres are stored exactly as given, so tests can pass long or zero vectors. Colours count
    // up from 10 in list order, which lets a test recognise a centre after the list has been
    // reordered.
    void UseCustomCenters(std::initializer_list<Vector3> centers) {
        config.AreaSplitting.UseCustomAreas = true;
        config.AreaSplitting.CustomAreas.clear();
        int color = 10;
        for (const Vector3& c : centers)
            config.AreaSplitting.CustomAreas.push_back({color++, c});
    }

    MultimeshIcoSphere sphere;
    SphericalWorldMapConfig config;
    Pcg32Random random{7};
    // Must stay the last member: members are initialised in declaration order, and the generator
    // is built from the three above.
    SphericalWorldMapGenerator generator{sphere, config, random};
};

TEST_F(SphericalWorldMapGeneratorTest, NoiseSumsOctavesAndTreatsZeroAsWater) {
    // The default settings have no octaves and no offset, so the sum is exactly 0.
    EXPECT_EQ(generator.NoiseValue(Vector3{0.3f, 0.4f, 0.5f}), 0.0f);
    EXPECT_FALSE(generator.NoiseCheck(Vector3{0.3f, 0.4f, 0.5f}));  // exactly 0 is water

    config.NoiseSeed = 1000.25f;  // same field as 1000.25 mod 256 = 232.25
    config.Cutout.PerlinOffset = 0.05f;
    config.Cutout.PerlinFrequencies = {{2.0f, 1.0f}, {5.0f, 0.5f}};
    const Vector3 p{0.6f, -0.8f, 0.0f};
    const float s = 232.25f;
    // Each coordinate is moved up by 1 before scaling, so 0.6, -0.8 and 0 become 1.6, 0.2 and 1.0.
    // They are then multiplied by the octave's frequency and shifted by the seed. The offset is
    // added once after the octaves, not once per octave.
    const float expected = Perlin::Noise(1.6f * 2 + s, 0.2f * 2 + s, 1.0f * 2 + s) +
                           Perlin::Noise(1.6f * 5 + s, 0.2f * 5 + s, 1.0f * 5 + s) * 0.5f + 0.05f;
    EXPECT_NEAR(generator.NoiseValue(p), expected, 1e-5f);
    EXPECT_EQ(generator.NoiseCheck(p), expected > 0);
}

TEST_F(SphericalWorldMapGeneratorTest, WithoutCutoutAndSplittingTheWholeSphereIsArea0) {
    config.Cutout.Enabled = false;
    config.AreaSplitting.Enabled = false;
    generator.CutoutAndSplitAreas();
    ASSERT_EQ(sphere.subMeshes.size(), 1u);
    EXPECT_EQ(sphere.SubMeshes()[0]->Index, 0);
    // 1280 faces are the whole sphere at this subdivision, so none was lost or given to another
    // area.
    EXPECT_EQ(sphere.SubMeshes()[0]->Faces.size(), 320u * 4);
}

TEST_F(SphericalWorldMapGeneratorTest, AbsoluteCentresLabelTheNearestAndIgnoreLength) {
    VertexLabels labels(sphere.vertices.size(), 0);
    // The first centre is twice as long on purpose. Used as it stands it would put the border at y
    // = 0.5, where 5 - 4y equals 2 + 2y; scaled to length 1 the border is the equator, as the loop
    // below expects.
    UseCustomCenters({{0, 2, 0}, {0, -1, 0}});
    generator.CalculateAreaCentersAbsolute(labels);
    for (std::size_t v = 0; v < labels.size(); ++v) {
        const float y = sphere.vertices[v].y;
        EXPECT_EQ(labels[v], y >= 0 ? 0 : 1) << v;  // ties go to the earlier centre
    }
    // Custom centres are also written to randomAreaCenters, in scaled form.
    EXPECT_TRUE(generator.randomAreaCenters[0].Equals(Vector3{0, 1, 0}));

    // No centres at all: every land vertex becomes water.
    VertexLabels none(sphere.vertices.size(), 0);
    UseCustomCenters({});
    generator.CalculateAreaCentersAbsolute(none);
    EXPECT_EQ(std::count(none.begin(), none.end(), kWater), static_cast<long>(none.size()));
}

TEST_F(SphericalWorldMapGeneratorTest, AbsoluteModeReportsEmptyAndSplitAreas) {
    LogCapture capture;
    // Two polar caps of land; a zero-length centre is nearest to every vertex, so area 0 is
    // empty and area 1 spans both caps.
    VertexLabels labels = Labels([](const Vector3& v) { return std::abs(v.y) > 0.9f; });
    // The origin is 1 away from every unit vertex. On the caps |x| stays below 0.44, so the
    // distance to (1, 0, 0) is at least sqrt(2 - 0.88), about 1.06, and the zero centre wins
    // everywhere.
    UseCustomCenters({{1, 0, 0}, {0, 0, 0}});
    generator.CalculateAreaCentersAbsolute(labels);
    EXPECT_TRUE(capture->Contains(LogType::Error,
                                  "Area has no vertices (center is in water most likely) - there "
                                  "will be less than 2 areas!"));
    EXPECT_TRUE(capture->Contains(
        LogType::Error, "Can't flood fill area 0 - it's most likely split across water!"));
}

TEST_F(SphericalWorldMapGeneratorTest, RandomCentresRunOutOfIterationsInBothModes) {
    config.AreaSplitting.numberOfRandomAreas = 3;
    // The unit sphere is 2 across, so the second centre can never be placed and the loop must end
    // through MaxIterations.
    config.AreaSplitting.MinimumDistanceBetweenCenters = 2.5f;  // no two points are that far
    config.AreaSplitting.MaxIterations = 50;
    const auto before = sphere.SubMeshes()[0];
    for (const auto mode : {AreaSplittingSettings::DistanceCalculationMode::Absolute,
                            AreaSplittingSettings::DistanceCalculationMode::VertexManhattan}) {
        config.AreaSplitting.DistanceMode = mode;
        try {
            generator.CutoutAndSplitAreas();
            FAIL() << "expected to run out of draws";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "Ran out of iterations! Try different parameters for "
                         "AreaSplitting.randomAreaCenters");
        }
        // Comparing pointers shows that the original submesh is still installed: the error arrives
        // before the sphere is changed, so the second mode starts from the same state.
        EXPECT_EQ(sphere.SubMeshes()[0], before);
    }
}

TEST_F(SphericalWorldMapGeneratorTest, RandomCentresKeepTheirDistanceAndRepeatForASeed) {
    config.NoiseSeed = 12.5f;
    config.AreaSplitting.numberOfRandomAreas = 4;
    config.AreaSplitting.MinimumDistanceBetweenCenters = 0.8f;
    VertexLabels first(sphere.vertices.size(), 0);
    generator.CalculateAreaCentersAbsolute(first);
    // A copy, because the second run below fills the generator's list again.
    const auto centers = generator.randomAreaCenters;
    ASSERT_EQ(centers.size(), 4u);
    for (std::size_t a = 0; a < centers.size(); ++a) {
        EXPECT_NEAR(centers[a].magnitude(), 1.0f, 1e-5f);
        for (std::size_t b = a + 1; b < centers.size(); ++b)
            EXPECT_GE(Vector3::Distance(centers[a], centers[b]), 0.8f);
    }
    random.Range(0, 100);  // the step reseeds, so earlier draws do not matter
    // Labels are overwritten in place, so the repeat needs a new all-land array to start from the
    // same input.
    VertexLabels second(sphere.vertices.size(), 0);
    generator.CalculateAreaCentersAbsolute(second);
    EXPECT_EQ(first, second);
}

TEST_F(SphericalWorldMapGeneratorTest, ManhattanWavesAndRegrowingUnreachedLand) {
    // Full land, centres at the poles: each half goes to its pole, the equator to the first.
    VertexLabels labels(sphere.vertices.size(), 0);
    UseCustomCenters({{0, 1, 0}, {0, -1, 0}});
    config.AreaSplitting.DistanceMode =
        AreaSplittingSettings::DistanceCalculationMode::VertexManhattan;
    generator.CalculateAreaCentersManhattan(labels);
    for (std::size_t v = 0; v < labels.size(); ++v) {
        const float y = sphere.vertices[v].y;
        // Vertices near the equator are about equally many steps from both poles, so the band
        // within 0.2 is left out of the check.
        if (std::abs(y) > 0.2f) {
            EXPECT_EQ(labels[v], y > 0 ? 0 : 1) << v;
        }
    }

    // Two caps, both centres in the north: the south cap is unreached, gets a centre with its
    // old label 0, and the first centre's area is regrown from the second.
    VertexLabels caps = Labels([](const Vector3& v) { return std::abs(v.y) > 0.7f; });
    // Untouched land still carries 0, which is also the number of the first centre. The waves
    // cannot cross the water, so the southern cap keeps that 0 and clashes with the area around
    // the north pole.
    UseCustomCenters({{0, 1, 0}, {0.3f, 0.9f, 0}});
    generator.CalculateAreaCentersManhattan(caps);
    for (std::size_t v = 0; v < caps.size(); ++v) {
        const float y = sphere.vertices[v].y;
        // Even the pole, where the first centre sits, must end up in area 1, because number 0 has
        // moved to the south.
        if (y > 0.7f) {
            EXPECT_EQ(caps[v], 1) << v;
        }
        if (y < -0.7f) {
            EXPECT_EQ(caps[v], 0) << v;
        }
        // Regrowing must not spill over the water between the caps.
        if (std::abs(y) <= 0.7f) {
            EXPECT_EQ(caps[v], kWater) << v;
        }
    }
}

TEST_F(SphericalWorldMapGeneratorTest, SortOrdersByCoastalityWithInfinityAndNaN) {
    SubmeshMap areas;
    // The ratios below all differ, so the sizes do not decide this order: sorted, they read 4, 1,
    // 6, 5, 3, 2.
    const std::size_t faceCounts[] = {5, 3, 4, 2, 1, 6};
    for (std::uint16_t a = 0; a < 6; ++a)
        areas.Set(a, std::make_shared<Submesh>(a, std::vector<Face>(faceCounts[a], Face{1, 2, 3})));
    AdjacencySet pairs;
    // The second number is the neighbour, with -1 for water. An area's coastality is its water
    // pairs divided by its other pairs, its own included: area 0 has one water pair and the three
    // others 0, 5 and 1, giving 1/3. Area 2 divides 1 by 0, and area 3 divides 0 by 0.
    for (const AreaPair& p :
         std::initializer_list<AreaPair>{{0, 0},
                                         {0, -1},
                                         {0, 5},
                                         {0, 1},  // 1/3
                                         {1, 0},
                                         {1, 1},
                                         {1, 5},   // 0
                                         {2, -1},  // water only: +inf
                                                   // area 3 has no pairs: NaN, last
                                         {4, 4},
                                         {4, -1},  // 1, one face
                                         {5, -1},
                                         {5, 1},
                                         {5, 0}})  // 1/2, reached neighbours 1 then 0 by coastality
        pairs.Add(p);

    // The renumbering holds old and new number, listed by new number, so {2, 0} means that area 2
    // becomes area 0. NaN compares false with everything, so area 3 needs its own rule to land
    // reliably at the end.
    const auto [sorted, renumbering] = generator.SortSubMeshes(areas, pairs);
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> order(renumbering.begin(),
                                                                     renumbering.end());
    EXPECT_EQ(order, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{
                         {2, 0}, {4, 1}, {5, 2}, {0, 3}, {1, 4}, {3, 5}}));
    std::uint16_t expectedKey = 0;
    // Key and Index must agree after sorting, so the submeshes themselves are renumbered along
    // with the map.
    for (const auto& [key, submesh] : sorted) {
        EXPECT_EQ(key, expectedKey);
        EXPECT_EQ(submesh->Index, expectedKey++);
    }
}

TEST_F(SphericalWorldMapGeneratorTest, SortingCarriesCustomAreasAlongOrFailsWithoutThem) {
    config.Cutout.Enabled = false;
    config.AreaSplitting.SortAreas = true;
    // Land everywhere but for one lone water pole would make every area equally inland; use
    // a water band so both halves are coastal and the smaller one comes first.
    config.Cutout.Enabled = true;
    // No octaves are set, so the noise is just this offset, 1.0 at every vertex, and the cutout
    // removes nothing.
    config.Cutout.PerlinOffset = 1.0f;  // all land
    UseCustomCenters({{0, 1, 0}, {0, -1, 0}});
    generator.CutoutAndSplitAreas();
    ASSERT_EQ(sphere.subMeshes.size(), 2u);
    // Refers to the list inside the settings, which the sort reorders in place. Area numbers index
    // this list, so an unsorted list would give the areas each other's colours.
    const auto& custom = config.AreaSplitting.CustomAreas;
    ASSERT_EQ(custom.size(), 2u);
    // The southern half is smaller (the equator went north), so it becomes area 0.
    EXPECT_EQ(custom[0].Color, 11);
    EXPECT_EQ(custom[1].Color, 10);
    EXPECT_LT(sphere.SubMeshes()[0]->Faces.size(), sphere.SubMeshes()[1]->Faces.size());

    // Random areas with no custom list to permute: the step fails and keeps the old areas.
    MultimeshIcoSphere fresh;
    fresh.iterations = 1;
    fresh.GenerateData();
    SphericalWorldMapConfig randomAreas;
    // Sorting also permutes the custom areas, but this configuration has none, so the first lookup
    // is out of range.
    randomAreas.AreaSplitting.SortAreas = true;
    randomAreas.AreaSplitting.numberOfRandomAreas = 2;
    randomAreas.Cutout.Enabled = false;
    SphericalWorldMapGenerator other{fresh, randomAreas, random};
    const auto before = fresh.SubMeshes()[0];
    EXPECT_THROW(other.CutoutAndSplitAreas(), std::out_of_range);
    // The same pointer as before shows that the new areas are installed after the custom list has
    // been permuted, and a failure there leaves the sphere alone.
    EXPECT_EQ(fresh.SubMeshes()[0], before);
}

TEST_F(SphericalWorldMapGeneratorTest, CopyRandomCentresToCustomAreas) {
    // Switched off beforehand so that the check further down proves that copying turns it on.
    config.AreaSplitting.Enabled = false;
    config.AreaSplitting.numberOfRandomAreas = 3;
    config.AreaSplitting.MinimumDistanceBetweenCenters = 0.3f;
    VertexLabels labels(sphere.vertices.size(), 0);
    generator.CalculateAreaCentersAbsolute(labels);
    generator.CopyRandomAreaCentersToCustomCenters();
    const auto& custom = config.AreaSplitting.CustomAreas;
    ASSERT_EQ(custom.size(), 3u);
    EXPECT_EQ(custom[2].Color, 1);
    EXPECT_TRUE(custom[2].AreaCenter.Equals(generator.randomAreaCenters[2]));
    EXPECT_TRUE(config.AreaSplitting.Enabled && config.AreaSplitting.UseCustomAreas);

    VertexLabels again(sphere.vertices.size(), 0);
    generator.CalculateAreaCentersAbsolute(again);
    // The second run takes its centres from the copied list in the same order, so the numbers
    // match as well as the borders.
    EXPECT_EQ(labels, again);
}

TEST_F(SphericalWorldMapGeneratorTest, FullGenerationIsDeterministicForASeed) {
    // Builds its own sphere, settings and stream on each call, so two runs share nothing but the
    // seed passed in. The rounding follows the split because it works on the borders of the
    // finished areas.
    const auto run = [](float seed) {
        MultimeshIcoSphere s;
        s.iterations = 3;
        s.GenerateData();
        SphericalWorldMapConfig c;
        c.NoiseSeed = seed;
        c.Cutout.PerlinFrequencies = {{1.5f, 1.0f}, {4.0f, 0.3f}};
        c.AreaSplitting.numberOfRandomAreas = 5;
        // Random areas leave the custom list empty, and sorting without that list throws.
        c.AreaSplitting.SortAreas = false;
        Pcg32Random r{99};
        SphericalWorldMapGenerator g{s, c, r};
        g.CutoutAndSplitAreas();
        g.RoundCorners();
        return s;
    };
    const MultimeshIcoSphere a = run(31.0f);
    const MultimeshIcoSphere b = run(31.0f);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t v = 0; v < a.vertices.size(); ++v)
        EXPECT_TRUE(a.vertices[v].Equals(b.vertices[v]));
    ASSERT_EQ(a.subMeshes.size(), b.subMeshes.size());
    // With a single area the ownership check at the end would pass without testing anything.
    EXPECT_GT(a.subMeshes.size(), 1u);
    for (std::size_t i = 0; i < a.SubMeshes().size(); ++i) {
        // The reference stays valid after this statement because the sphere keeps the submesh
        // alive.
        const auto& fa = a.SubMeshes()[i]->Faces;
        const auto& fb = b.SubMeshes()[i]->Faces;
        ASSERT_EQ(fa.size(), fb.size());
        for (std::size_t f = 0; f < fa.size(); ++f)
            EXPECT_EQ(fa[f].VerticesCw(), fb[f].VerticesCw());
    }
    // Areas share no vertex after the split and the rounding.
    std::vector<int> owner(a.vertices.size(), -1);
    for (const auto& area : a.SubMeshes()) {
        for (const Face& f : area->Faces) {
            for (const std::uint16_t v : f.VerticesCw()) {
                EXPECT_TRUE(owner[v] == -1 || owner[v] == area->Index) << v;
                owner[v] = area->Index;
            }
        }
    }
}

}  // namespace
}  // namespace sv
