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
    static std::string Script(const std::string& name) {
        std::ifstream in(std::string(SV_E2E_DIR "/autopilot/") + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Text(const std::string& name) const {
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::int64_t Bucks(const nlohmann::json& state) {
        const nlohmann::json& items = state["records"]["consumable_items"];
        return items.is_object() ? items.value("bucks", std::int64_t{0}) : 0;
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

// After the first level, the next start opens the lobby's shop by its footer tab, claims the free
// bucks and buys the small bucks pack through the store, each confirmed by its pop-up; a third
// start reads the same records.
TEST_F(LobbyShop, TheFreeBucksAndTheSmallPackAreClaimedAndBoughtInTheLobbyAndStayBought) {
    const GameRun level = Autopilot(Script("Level0.autopilot"), "level.json");
    ASSERT_EQ(level.exitCode, 0) << level.output;
    const nlohmann::json won = State("level.json");
    ASSERT_TRUE(won.contains("clock")) << won;
    EXPECT_EQ(Bucks(won), 0);

    const std::int64_t start = won["clock"].get<std::int64_t>();
    const GameRun shop = Autopilot(Script("LobbyShop.autopilot"), "shop.json",
                                   "--clock-start " + std::to_string(start) + " --dump-ui '" + Path("shop.txt") + "'");
    ASSERT_EQ(shop.exitCode, 0) << shop.output;
    EXPECT_EQ(shop.output.find("error:"), std::string::npos) << shop.output;
    const nlohmann::json bought = State("shop.json");
    // 50 free bucks and the small pack's 250.
    EXPECT_EQ(Bucks(bought), 300);
    // The claim opened the free bucks' window at the moment it was made, with no use left.
    const nlohmann::json& claims = bought["records"]["timed_claim_products"];
    ASSERT_TRUE(claims.is_array()) << bought["records"];
    ASSERT_EQ(claims.size(), 1u) << claims;
    EXPECT_EQ(claims[0]["key"]["Type"], 13);
    EXPECT_EQ(claims[0]["key"]["Amount"], 50);
    const std::int64_t opened = claims[0]["value"][0].get<std::int64_t>();
    EXPECT_GE(opened, start / 1000);
    EXPECT_LE(opened, bought["clock"].get<std::int64_t>() / 1000);
    EXPECT_EQ(claims[0]["value"][1], 0);
    // The store purchase, and only it, is kept by its transaction id (the claim is no purchase).
    const nlohmann::json& processed = bought["records"]["processed_purchases"];
    ASSERT_TRUE(processed.is_array()) << bought["records"];
    ASSERT_EQ(processed.size(), 1u) << processed;
    EXPECT_EQ(processed[0].get<std::string>().size(), 36u) << processed;
    const std::string dump = Text("shop.txt");
    EXPECT_NE(dump.find("ShopWindow/Counters/Bucks alpha=1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"300\""), std::string::npos);
    EXPECT_NE(dump.find("free_bucks/Button/Wait/Time alpha=1"), std::string::npos) << "the claim waits";

    const GameRun third = Stormvale(home, "--frames 120 --data-dir '" + Path("save") + "' --clock-start " +
                                              std::to_string(bought["clock"].get<std::int64_t>()) +
                                              " --state-out '" + Path("third.json") + "'");
    ASSERT_EQ(third.exitCode, 0) << third.output;
    const nlohmann::json again = State("third.json");
    for (const char* key : {"consumable_items", "timed_claim_products", "processed_purchases"}) {
        EXPECT_EQ(again["records"].value(key, nlohmann::json()), bought["records"].value(key, nlohmann::json()))
            << key;
    }
}

}  // namespace
}  // namespace sv::test
