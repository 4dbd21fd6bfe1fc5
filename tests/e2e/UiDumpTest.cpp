#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// A first start, headless: the battle, the level's context and the first level's own scene are
// loaded, and no loading cover is left over the screens.
TEST(UiDumpTest, AFreshStartShowsTheFirstLevelUncovered) {
    const TempFolder home;
    const std::string dump = home.str() + "/ui.txt";
    const GameRun run = Stormvale(home, "--frames 300 --dump-ui '" + dump + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scenes: MainScene, LevelContext, Battlefield_Farmland;"),
              std::string::npos)
        << run.output;
    std::ifstream in(dump);
    std::stringstream screens;
    screens << in.rdbuf();
    const std::string text = screens.str();
    ASSERT_NE(text.find("UIRoot/Canvas/SafeArea/Layer"), std::string::npos) << text;
    EXPECT_EQ(text.find("LoadingScreen"), std::string::npos) << text;
}

}  // namespace
}  // namespace sv::test
