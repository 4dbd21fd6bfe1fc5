/*
 * Starts the game executable on temporary folders and judges each boot by its exit code, the text
 * it printed and what it left on disk. A test's folder outlives its runs, so a second start on the
 * same folder meets the save of the first, and a record stored beforehand steers the boot. Where
 * the level matters in detail, the last printed line is compared as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

TEST(BootTest, AFreshLevelIsBuiltSavedOnFocusLossAndRestoredByTheNextStart) {
    const TempFolder home;
    const GameRun fresh = Stormvale(home, "--frames 300");
    ASSERT_EQ(fresh.exitCode, 0) << fresh.output;
    EXPECT_NE(fresh.output.find("scenes: MainScene, LevelContext, "), std::string::npos)
        << fresh.output;
    const std::string built = LastLine(fresh.output);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(built.rfind("level 0 built, units ", 0), 0u) << fresh.output;
    // The space before the 0 and the comma after it keep a count such as "units 10," from
    // matching.
    EXPECT_EQ(built.find("units 0,"), std::string::npos) << built;
    EXPECT_NE(built.find(", hq 20"), std::string::npos) << built;
    const auto saved = LevelRecords(home);
    // Both checks are fatal because at() throws on a key that is absent.
    ASSERT_TRUE(saved.contains("runtime_unit_model")) << fresh.output;
    ASSERT_TRUE(saved.contains("runtime_hq_model")) << fresh.output;
    EXPECT_EQ(saved.at("currentLevelHasSavedProgress"), "true");
    const std::vector<std::string> unitIds = SavedIds(saved.at("runtime_unit_model"));
    const std::vector<std::string> hqIds = SavedIds(saved.at("runtime_hq_model"));
    EXPECT_FALSE(unitIds.empty());
    EXPECT_EQ(hqIds.size(), 20u);

    const GameRun again = Stormvale(home, "--frames 300");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // The same level, the same counts, restored and not rebuilt.
    std::string restored = built;
    // The 7 is the length of " built,": "level 0 built, units 5, hq 20" becomes "level 0 restored,
    // units 5, hq 20".
    restored.replace(restored.find(" built,"), 7, " restored,");
    EXPECT_EQ(LastLine(again.output), restored) << again.output;
    const auto resaved = LevelRecords(home);
    EXPECT_EQ(SavedIds(resaved.at("runtime_unit_model")), unitIds);
    EXPECT_EQ(SavedIds(resaved.at("runtime_hq_model")), hqIds);
    for (const auto& [key, text] : saved) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(resaved.contains(key));
        EXPECT_EQ(resaved.at(key), text);
    }
}

TEST(BootTest, APlayerPastTheFirstLevelBootsIntoTheLobby) {
    const TempFolder home;
    {
        // The inner block destroys the store before the game starts on the same folder.
        SqliteSaveStore store = DeviceStore(home);
        // Levels count from 0, so 1 stands for the second level.
        ASSERT_TRUE(store.Save("loadLevelIndex", 1));
    }
    const GameRun run = Stormvale(home, "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scenes: WorldMap, Studio, Lobby"), std::string::npos)
        << run.output;
    EXPECT_EQ(LastLine(run.output), "level none") << run.output;
}

TEST(BootTest, AFreshInstallBootsIntoTheBattleScene) {
    const TempFolder home;
    for (int boot = 1; boot <= 2; ++boot) {
        SCOPED_TRACE(boot == 1 ? "fresh data folder" : "second start on the same folder");
        const GameRun run = Stormvale(home, "--frames 120");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("stormvale: 120 frames"), std::string::npos) << run.output;
        // The battle scene, the level's context and the level's own scene.
        EXPECT_NE(run.output.find("scenes: MainScene, LevelContext, "), std::string::npos)
            << run.output;
        // The first start builds the level from configuration and saves it on the way out;
        // the second finds that save.
        EXPECT_NE(run.output.find(boot == 1 ? "level 0 built" : "level 0 restored"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("ApplicationRoot"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("UIRoot"), std::string::npos) << run.output;
    }
}

TEST(BootTest, AFailedStartUpExitsWithAnErrorInTheCrashLog) {
    const TempFolder home;
    const GameRun run = Stormvale(home, "--frames 30 --fail-start-up");
    EXPECT_NE(run.exitCode, 0) << run.output;
    // The semicolon closes the list: Start is the only scene named when start-up fails.
    EXPECT_NE(run.output.find("scenes: Start;"), std::string::npos) << run.output;
    EXPECT_NE(FindFile(home.path(), "crash.log").find("Start-up: start-up failure asked for"),
              std::string::npos);
}

}  // namespace
}  // namespace sv::test
