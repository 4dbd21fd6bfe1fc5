/*
 * Checks how the world map config turns a level number into a planet and an area, how it picks a
 * material for an area, and which planet lists its load check refuses. Configs are built in memory
 * by one helper, and the load check gets its file counts from a lambda, so only the last test
 * reads the asset folder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "game/ui/worldmap/CD_WorldMapConfig.h"

namespace sv {
namespace {

CD_WorldMapConfig Config(std::vector<PlAcPair> pairs) {
    CD_WorldMapConfig config;
    config.PlanetAreaCounts = std::move(pairs);
    config.FriendlyMaterial = {"Friendly", "#00FF00"};
    config.ActiveMaterial = {"Active", "#FFFF00"};
    config.EnemyMaterials = {{"Enemy1", "#FF0000"}, {"Enemy2", "#800000"}};
    return config;
}

TEST(WorldMapConfigTest, LevelsMapToPlanetsAndAreasAndTheLastPlanetRepeats) {
    const CD_WorldMapConfig config = Config({{"Planet1", 5}, {"Planet2", 3}});
    // Levels 0 to 4 fill Planet1 and 5 to 7 fill Planet2; from 8 on only Planet2 repeats. Level 11
    // is 11 - 5 = 6 past Planet1, and 6 % 3 gives area 0.
    const std::vector<std::pair<int, std::pair<int, int>>> table{
        {0, {0, 0}}, {1, {0, 1}}, {4, {0, 4}}, {5, {1, 0}},  {6, {1, 1}},
        {7, {1, 2}}, {8, {1, 0}}, {9, {1, 1}}, {10, {1, 2}}, {11, {1, 0}}};
    for (const auto& [level, expected] : table) {
        EXPECT_EQ(config.GetCurrentWorldAndArea(level), expected) << "level " << level;
    }
}

TEST(WorldMapConfigTest, AnEmptyConfigGivesTheFirstPlanetWithSixteenAreas) {
    const CD_WorldMapConfig config = Config({});
    EXPECT_EQ(config.GetCurrentWorldAndArea(3), std::make_pair(0, 3));
    // With no planets listed the areas wrap at sixteen, so 21 % 16 = 5, and the planet stays 0.
    EXPECT_EQ(config.GetCurrentWorldAndArea(21), std::make_pair(0, 5));
}

TEST(WorldMapConfigTest, BadNamesAreRefusedAndMaterialsFollowTheLooks) {
    // Building the config accepts both lists; the name without a number and the repeated name are
    // refused when the dictionary is made.
    EXPECT_THROW(Config({{"Planet1", 2}, {"PlanetX", 2}}).AreaCountDict(), std::invalid_argument);
    EXPECT_THROW(Config({{"Planet1", 2}, {"Planet1", 2}}).AreaCountDict(), std::invalid_argument);

    const CD_WorldMapConfig config = Config({{"Planet1", 2}});
    // Friendly wins when both flags are set. Otherwise active beats the enemy colour, whose number
    // counts from 1.
    EXPECT_EQ(config.GetMaterial(2, true, true)->name(), "Friendly");
    EXPECT_EQ(config.GetMaterial(2, false, true)->name(), "Active");
    EXPECT_EQ(config.GetMaterial(1, false, false)->name(), "Enemy1");
    EXPECT_EQ(config.GetMaterial(2, false, false)->name(), "Enemy2");
    // Colours past the list take its nearest end instead of reading past it.
    EXPECT_EQ(config.GetMaterial(7, false, false)->name(), "Enemy2");
    EXPECT_EQ(config.GetMaterial(0, false, false)->name(), "Enemy1");
    ASSERT_EQ(config.AllMaterials().size(), 3u);
    EXPECT_EQ(config.AllMaterials()[0]->name(), "Friendly");
}

TEST(WorldMapConfigTest, TheLoadCheckRefusesGapsZeroCountsAndCountsThatDifferFromTheFiles) {
    // Answers as a folder with two planet files would, with 8 and 10 areas; an empty result means
    // the planet has no file.
    const auto files = [](std::int32_t planet) -> std::optional<std::int32_t> {
        if (planet == 1) return 8;
        if (planet == 2) return 10;
        return std::nullopt;
    };
    struct Case {
        std::vector<PlAcPair> pairs;
        bool refused;
    };
    // An empty list passes. The refused ones, in order, skip Planet2, start at Planet2, count zero
    // areas, give 9 where the file has 8, and name a third planet without a file.
    const std::vector<Case> cases{
        {{{"Planet1", 8}, {"Planet2", 10}}, false},
        {{}, false},
        {{{"Planet1", 8}, {"Planet3", 10}}, true},
        {{{"Planet2", 10}}, true},
        {{{"Planet1", 0}}, true},
        {{{"Planet1", 9}}, true},
        {{{"Planet1", 8}, {"Planet2", 10}, {"Planet3", 4}}, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A new collector for each case keeps one refusal from carrying over to the next.
        FileProblems problems("CD_WorldMapConfig.json");
        CD_WorldMapConfig::CheckPlanetAreaCounts(cases[i].pairs, files, problems);
        EXPECT_EQ(problems.hasFatal(), cases[i].refused) << "case " << i;
    }
}

TEST(WorldMapConfigTest, TheShippedConfigMatchesTheShippedPlanets) {
    // The expected numbers describe the shipped planet files, so they must change along with
    // those.
    const auto counts = CD_WorldMapConfig::AutoGenerateAreaCounts(STORMVALE_ASSETS_DIR);
    ASSERT_TRUE(counts.has_value());
    ASSERT_EQ(counts->size(), 3u);
    EXPECT_EQ((*counts)[0].PlanetName, "Planet1");
    EXPECT_EQ((*counts)[0].AreaCount, 8);
    EXPECT_EQ((*counts)[1].AreaCount, 10);
    EXPECT_EQ((*counts)[2].PlanetName, "Planet3");
    EXPECT_EQ((*counts)[2].AreaCount, 12);
}

}  // namespace
}  // namespace sv
