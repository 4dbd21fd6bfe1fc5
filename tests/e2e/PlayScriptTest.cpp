#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// scripts/play --headless, as the README starts the game: the first run reaches level 0 idle
// (its focus-loss save is taken only in the idle state), the second on the same data folder
// restores that level whole.
TEST(PlayScriptTest, AHeadlessRunReachesIdleLevelZeroAndTheNextRunRestoresIt) {
    const TempFolder home;
    const GameRun fresh = Play(home, "--frames 300");
    ASSERT_EQ(fresh.exitCode, 0) << fresh.output;
    const std::string built = LastLine(fresh.output);
    EXPECT_EQ(built.rfind("level 0 built, units ", 0), 0u) << fresh.output;
    const auto saved = LevelRecords(home);
    ASSERT_TRUE(saved.contains("currentLevelHasSavedProgress")) << fresh.output;
    EXPECT_EQ(saved.at("currentLevelHasSavedProgress"), "true") << "saved only when idle";

    const GameRun again = Play(home, "--frames 300");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    std::string restored = built;
    restored.replace(restored.find(" built,"), 7, " restored,");
    EXPECT_EQ(LastLine(again.output), restored) << again.output;
    EXPECT_EQ(LevelRecords(home), saved);
}

}  // namespace
}  // namespace sv::test
