#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// A player with two finished levels starts the game headless: the lobby's footer and campaign
// window are on screen.
TEST(LobbyFlowTest, AHeadlessStartPastTwoLevelsShowsTheFooterAndTheCampaign) {
    const TempFolder home;
    {
        SqliteSaveStore store = DeviceStore(home);
        ASSERT_TRUE(store.Save("loadLevelIndex", 2));
    }
    const std::string dump = home.str() + "/ui.txt";
    const GameRun run = Stormvale(home, "--frames 120 --dump-ui '" + dump + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scenes: WorldMap, Studio, Lobby"), std::string::npos) << run.output;
    std::ifstream in(dump);
    std::stringstream screens;
    screens << in.rdbuf();
    const std::string text = screens.str();
    EXPECT_NE(text.find("Layer15/Footer(Clone)/Container/CAMPAIGN"), std::string::npos) << text;
    EXPECT_NE(text.find("Layer0/Campaign(Clone)/PlayButton"), std::string::npos) << text;
    EXPECT_NE(text.find("text=\"PLAY\""), std::string::npos) << text;
}

}  // namespace
}  // namespace sv::test
