#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

class LobbyShop : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (home.path() / name).string(); }
    // Runs `script` on the data folder "save"; the state it leaves goes to `stateName`.
    GameRun Autopilot(const std::string& script, const std::string& stateName,
                      const std::string& extra = "") const {
        home.Write(stateName + ".autopilot", script);
        return Stormvale(home, "--autopilot '" + Path(stateName + ".autopilot") + "' --data-dir '" +
                                   Path("save") + "' --seed 7 --state-out '" + Path(stateName) +
                                   "' " + extra);
    }
    nlohmann::json State(const std::string& name) const {
        std::ifstream in(Path(name));
        return nlohmann::json::parse(in, nullptr, false);
    }

    TempFolder home;
};

// Two hours away from the game move its clock on without a frame; the next process, started
// where the last one's clock stood, goes on from there and never back.
TEST_F(LobbyShop, TheClockMovesOnInTheBackgroundAndTheNextRunStartsWhereItStood) {
    const GameRun first =
        Autopilot("wait 1\nfocus-loss\nclock +2h\nfocus-gain\nwait 0.5\n", "first.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const nlohmann::json firstState = State("first.json");
    ASSERT_TRUE(firstState.contains("clock")) << firstState;
    const std::int64_t firstClock = firstState["clock"].get<std::int64_t>();
    // The fixed start of a scripted run, two hours, and a second and a half of frames.
    EXPECT_GE(firstClock, 1'798'000'000'000 + 7'200'000 + 1'500);
    EXPECT_LE(firstClock, 1'798'000'000'000 + 7'200'000 + 1'600);

    const GameRun second = Autopilot("wait 0.5\n", "second.json",
                                     "--clock-start " + std::to_string(firstClock));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::int64_t secondClock = State("second.json")["clock"].get<std::int64_t>();
    EXPECT_GE(secondClock, firstClock + 500);
    EXPECT_LE(secondClock, firstClock + 600);
}

}  // namespace
}  // namespace sv::test
