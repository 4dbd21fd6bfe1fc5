// Every planet the game ships loads through the real reader and gives the lobby what it needs.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/worldmap/SerializedWorldMap.h"
#include "tests/game/worldmap/PlanetTestChecks.h"
#include "stormvale/SourceDir.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// A face at least this many steps inland can carry a flag without touching the coast.
constexpr int kFlagDistance = 2;

std::vector<std::string> ShippedPlanets() {
    std::vector<std::string> names;
    const fs::path dir = fs::path(STORMVALE_SOURCE_DIR) / "assets" / "Planets";
    // The iterator throws if the folder is missing, so a wrong source path fails the tests instead
    // of giving an empty list.
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".bytes") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified, and the numbering test compares names by position.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ShippedPlanetsTest, AtLeastThreePlanetsOfEightToTwelveAreas) {
    const auto names = ShippedPlanets();
    ASSERT_GE(names.size(), 3u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Position 0 must be Planet1, position 1 Planet2 and so on, so a gap or a stray .bytes
        // file fails here.
        EXPECT_EQ(names[i], "Planet" + std::to_string(i + 1)) << "numbered without gaps";
    }
}

TEST(ShippedPlanetsTest, EveryAreaHasOneSurfaceWithCoastAndInlandFaces) {
    // Points resource loading at the source tree, the same folder ShippedPlanets lists, for the
    // whole test.
    const testing::ScopedAssetsRoot assets((fs::path(STORMVALE_SOURCE_DIR) / "assets").string());
    for (const std::string& name : ShippedPlanets()) {
        SCOPED_TRACE(name);
        const auto record = SerializedWorldMap::LoadFromResource("Planets/" + name);
        // A file may hold an absent record, which loads without an error, so this must stop the
        // test before the record is dereferenced.
        ASSERT_TRUE(record);
        EXPECT_GE(record->triangleAreas->size(), 8u);
        EXPECT_LE(record->triangleAreas->size(), 12u);
        const RuntimePlanetData data = SerializedWorldMap::ToRuntimeData(*record);
        const std::set<std::uint16_t> coast(record->edgeVertices->begin(),
                                            record->edgeVertices->end());
        for (const RuntimePlanetAreaData& area : data.areas) {
            SCOPED_TRACE("area " + std::to_string(area.areaIdx));
            EXPECT_FALSE(area.edgeVertices.empty());
            EXPECT_GE(area.color, 1);
            EXPECT_EQ(area.SurfaceComponents(), 1);
            // allFaces also holds the walls below the surface, so equal sizes would mean an area
            // without any.
            EXPECT_GT(area.allFaces.size(), area.surfaceFaces.size()) << "no skirt";
            const int furthest = testing::ExpectSoundArea(area, coast);
            // The marker for unreached faces would also pass the minimum below, so it is ruled out
            // first.
            EXPECT_NE(furthest, FaceAndMetadata::kUnreachedDistance);
            EXPECT_GE(furthest, kFlagDistance);
        }
        // Building the meshes must give one for each area.
        EXPECT_EQ(SerializedWorldMap::ToAreaMeshes(data).size(), data.areas.size());
    }
}

}  // namespace
}  // namespace sv
