/*
 * Runs the whole planet pipeline on small spheres and checks the file the game would read from it.
 * The usual path is settings, a pipeline over them and a seeded random stream, Generate, then
 * PlanetFile, whose result is serialized, compared or expected to be refused. Generate has to come
 * before PlanetFile, and FinishForDisplay after it, because it changes the vertex layout. The last
 * case bypasses the pipeline and hands a sphere built by hand, with its record, to
 * PlanetFileCheck. Debug markers and console output are global state, so the fixture resets both
 * around each test.
 */
#include "game/worldmap/generator/PlanetGenerationPipeline.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/worldmap/generator/PlanetFileCheck.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/store/Pcg32Random.h"
#include "tests/game/worldmap/PlanetTestChecks.h"

namespace sv {
namespace {

// Four areas around the corners of a tetrahedron on a planet with seas.
SphericalWorldMapConfig SmallPlanetSettings() {
    SphericalWorldMapConfig config;
    config.NoiseSeed = 3.25f;
    config.Cutout.PerlinOffset = 0.15f;
    config.Cutout.PerlinFrequencies = {{1.2f, 0.5f}};
    config.AreaSplitting.UseCustomAreas = true;
    config.AreaSplitting.CustomAreas = {{1, Vector3{1, 1, 1}.normalized()},
                                        {2, Vector3{1, -1, -1}.normalized()},
                                        {3, Vector3{-1, 1, -1}.normalized()},
                                        {4, Vector3{-1, -1, 1}.normalized()}};
    // Smooth relief only, and cuts that stop short of the far corners: random heights and
    // zero-area faces tilt thin faces until the reader cannot tell them from walls.
    config.Jitter.RandomJitterAmount = 0.0f;
    config.Jitter.PerlinJitterCurve.Keys = {{-1.0f, -0.05f}, {1.0f, 0.05f}};
    config.Rounding.AngleSmoothingAmount = 0.75f;
    return config;
}

// Fixes the expected error type to PlanetRefusedError, so the tests below have only the message
// text to compare.
std::string RefusalOf(const std::function<void()>& run) {
    return testing::ErrorOf<PlanetRefusedError>(run);
}

class PlanetGenerationPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        SwmDebug::ClearAll();
        Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        SwmDebug::ClearAll();
        Debug::SetConsoleEnabled(true);
    }
    // GoogleTest builds a new fixture object for each test, so the stream starts at seed 7 every
    // time, whatever ran before.
    Pcg32Random random{7};
};

TEST_F(PlanetGenerationPipelineTest, GeneratedPlanetReadsBackAsTheGameNeedsIt) {
    SphericalWorldMapConfig config = SmallPlanetSettings();
    PlanetGenerationPipeline pipeline(config, random, 3);
    pipeline.Generate();
    // The record goes through bytes and back, so the checks below see what survives serialization
    // and not what the generator still holds in memory.
    const auto bytes = SerializedWorldMap::Serialize(pipeline.PlanetFile());
    const auto loaded = SerializedWorldMap::Deserialize(bytes);
    ASSERT_TRUE(loaded);
    const RuntimePlanetData data = SerializedWorldMap::ToRuntimeData(*loaded);

    const auto areas = pipeline.Sphere().SubMeshes();
    ASSERT_EQ(data.areas.size(), areas.size());
    // Four centres are requested, but a centre without land yields no area, so three are enough
    // here.
    ASSERT_GE(data.areas.size(), 3u);
    // Coast vertices are stored once for the whole file, so one set serves the check of each area.
    const std::set<std::uint16_t> coast(loaded->edgeVertices->begin(), loaded->edgeVertices->end());
    for (std::size_t a = 0; a < data.areas.size(); ++a) {
        SCOPED_TRACE("area " + std::to_string(a));
        const RuntimePlanetAreaData& area = data.areas[a];
        EXPECT_EQ(area.surfaceFaces.size(), areas[a]->SurfaceFaces.size());
        EXPECT_GT(area.allFaces.size(), area.surfaceFaces.size()) << "no skirt";
        // The custom area is looked up by the submesh's Index, which ties the colour in the file
        // to the centre that produced the area.
        EXPECT_EQ(area.color, config.AreaSplitting.CustomAreas[areas[a]->Index].Color);
        EXPECT_EQ(area.SurfaceComponents(), 1);
        const int furthest = testing::ExpectSoundArea(area, coast);
        // The lower bound on the next line does not by itself rule out the marker for unreached
        // faces, so the marker is tested separately.
        EXPECT_NE(furthest, FaceAndMetadata::kUnreachedDistance);
        EXPECT_GE(furthest, 2) << "no face far enough from the coast for a flag";
    }
}

TEST_F(PlanetGenerationPipelineTest, SameSettingsAndSeedGiveTheSameFile) {
    SphericalWorldMapConfig first = SmallPlanetSettings();
    SphericalWorldMapConfig second = SmallPlanetSettings();
    // A second stream with the fixture's seed 7 gives both runs the same start, and neither can
    // depend on draws made by the other.
    Pcg32Random otherRandom{7};
    PlanetGenerationPipeline a(first, random, 2);
    PlanetGenerationPipeline b(second, otherRandom, 2);
    a.Generate();
    b.Generate();
    EXPECT_EQ(SerializedWorldMap::Serialize(a.PlanetFile()),
              SerializedWorldMap::Serialize(b.PlanetFile()));
}

TEST_F(PlanetGenerationPipelineTest, FileIsTakenBeforeFlatDuplication) {
    SphericalWorldMapConfig config = SmallPlanetSettings();
    config.ShadingMode = WorldMapVertexLayout::Flat;
    PlanetGenerationPipeline pipeline(config, random, 2);
    pipeline.Generate();
    // The record must be taken before FinishForDisplay: flat shading then gives each face three
    // vertices of its own, and no two faces would share one any more.
    const SerializedWorldMap file = pipeline.PlanetFile();
    pipeline.FinishForDisplay();
    std::size_t faces = 0;
    for (const auto& area : pipeline.Sphere().SubMeshes()) {
        faces += area->Faces.size();
    }
    // A closed triangle mesh with shared vertices has half as many vertices as faces plus two, for
    // example 642 for 1280 faces. Flat layout needs 3840 for the same faces, so the two checks
    // tell the layouts clearly apart.
    EXPECT_EQ(pipeline.Sphere().vertices.size(), 3 * faces);
    EXPECT_LT(file.vertices->size(), faces);  // shared vertices, so neighbours and coast exist
}

TEST_F(PlanetGenerationPipelineTest, RefusesPlanetsTheGameCannotUse) {
    // The whole sphere as one area: no border anywhere.
    SphericalWorldMapConfig oneArea;
    oneArea.Cutout.Enabled = false;
    oneArea.AreaSplitting.Enabled = false;
    oneArea.AreaSplitting.UseCustomAreas = true;
    oneArea.AreaSplitting.CustomAreas = {{1, Vector3{0, 1, 0}}};
    PlanetGenerationPipeline whole(oneArea, random, 1);
    whole.Generate();
    // Generate accepts these settings; the refusal comes when the file is requested.
    EXPECT_EQ(RefusalOf([&] { (void)whole.PlanetFile(); }), "Area 0 has no coast");

    // A surface the generator kept that the reader would not see.
    SphericalWorldMapConfig config = SmallPlanetSettings();
    PlanetGenerationPipeline pipeline(config, random, 2);
    pipeline.Generate();
    auto area = pipeline.Sphere().SubMeshes()[1];
    // The pointer shares the submesh with the pipeline's sphere, so removing a face here changes
    // what PlanetFile sees. Putting the same face back must make the call succeed again, which
    // shows that the mismatch alone caused the refusal.
    const Face kept = area->SurfaceFaces.back();
    area->SurfaceFaces.pop_back();
    EXPECT_NE(RefusalOf([&] { (void)pipeline.PlanetFile(); }).find("Area 1 reads back with"),
              std::string::npos);
    area->SurfaceFaces.push_back(kept);
    EXPECT_NO_THROW((void)pipeline.PlanetFile());

    // Two caps of one area with water between them.
    MultimeshIcoSphere caps;
    caps.iterations = 2;
    caps.GenerateData();
    auto split = std::make_shared<Submesh>();
    for (const Face& face : caps.subMeshes.front().second->Faces) {
        // Keeps the faces near both poles and drops the band between. Kept centres in opposite
        // halves are more than 0.9 apart in height, too far for faces of this size to touch.
        if (std::abs(WorldMapGenExtensions::Center(face, caps.vertices).y) > 0.45f) {
            split->Faces.push_back(face);
        }
    }
    split->SurfaceFaces = split->Faces;
    SubmeshMap areas;
    areas.Set(0, split);
    caps.SetSubMeshes(std::move(areas));
    // The loops have to be rebuilt after the new submesh is in place, since the earlier ones
    // belong to the uncut sphere.
    caps.RecalculateEdgeLoops();
    const auto record = SerializedWorldMap::FromSphere(caps, std::vector<std::int32_t>{1});
    // FromSphere builds a record even for the split area, so the refusal has to come from calling
    // the check directly.
    EXPECT_EQ(RefusalOf([&] { PlanetFileCheck::Check(caps, record); }),
              "Area 0 has 2 separate surface pieces");
}

}  // namespace
}  // namespace sv
