#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// The meta-game as a player goes through it, one process a visit on one data folder, each
// started where the last one's clock stood.
class MetaGame : public ::testing::Test {
protected:
    std::filesystem::path At(const std::string& name) const { return home.path() / name; }
    std::string Read(const std::string& name) const { return ReadText(At(name).string()); }
    nlohmann::json State(const std::string& name) const {
        return nlohmann::json::parse(Read(name), nullptr, false);
    }
    // Plays the autopilot script `scriptName` from the clock `clockStart` (milliseconds; the
    // fixed start when none); the state at its end goes to `name`.json.
    GameRun Run(const std::string& scriptName, const std::string& name,
                std::int64_t clockStart = -1) const {
        home.Write(name + ".autopilot", AutopilotScriptFor(home, scriptName));
        const std::string clock =
            clockStart < 0 ? "" : " --clock-start " + std::to_string(clockStart);
        return Stormvale(home, "--autopilot '" + At(name + ".autopilot").string() +
                                   "' --data-dir '" + At("save").string() +
                                   "' --seed 7 --state-out '" + At(name + ".json").string() +
                                   "'" + clock);
    }
    std::int64_t ClockOf(const std::string& name) const {
        return State(name).value("clock", std::int64_t{-1});
    }

    const TempFolder home;
};

// One state of the soldier in the third level, read against the shipped data: the tutorial chest's
// Common "helmet_recruit" adds its base Health of 20; the first level's hardcoded chest (a Common
// item and 40 bucks), the tutorial chest (the helmet and 100 bucks) and the "small_bucks" pack
// (250) make 390 bucks.
void ExpectTheSessionsGains(const nlohmann::json& state, const std::string& which) {
    SCOPED_TRACE(which);
    const nlohmann::json& player = state["player"];
    ASSERT_TRUE(player.is_object()) << "no soldier in play: " << state;
    EXPECT_EQ(player["maxHealth"].get<int>() - player["baseMaxHealth"].get<int>(), 20) << player;

    const nlohmann::json& records = state["records"];
    EXPECT_EQ(records["consumable_items"]["bucks"], 390);
    const nlohmann::json& bag = records["equipmentInventory"];
    ASSERT_TRUE(bag.is_array() && bag.size() == 2) << bag;
    EXPECT_EQ(bag[0]["Rarity"], 1) << "the first chest's Common item";
    EXPECT_EQ(bag[0]["State"], 0) << "lies in the bag";
    EXPECT_EQ(bag[1], nlohmann::json::parse(R"({"Index": 1, "ItemId": "helmet_recruit", "Level": 0,
                                              "Rarity": 1, "State": 1, "Type": 1})"));
    // The helmet slot wears the bag's second record.
    EXPECT_EQ(records["characterEquipment"], nlohmann::json::parse(R"([{"key": 1, "value": 1}])"));
    // One Regular and one Tutorial opening, each of a Common chest.
    EXPECT_EQ(records["chestStats"],
              nlohmann::json::parse(
                  R"([{"CommonClaimed":1,"EpicClaimed":0,"OpenPlace":0,"RareClaimed":0},
                      {"CommonClaimed":1,"EpicClaimed":0,"OpenPlace":3,"RareClaimed":0}])"));
    const nlohmann::json& processed = records["processed_purchases"];
    ASSERT_TRUE(processed.is_array() && processed.size() == 1) << processed;
    EXPECT_EQ(processed[0].get<std::string>().size(), 36u) << processed;
    // The second win's Common chest waits in slot 0, three hours from the win, not yet ready.
    const nlohmann::json& slots = records["chestStorage"];
    ASSERT_TRUE(slots.is_array() && slots.size() == 1 && slots[0].is_object()) << slots;
    EXPECT_EQ(slots[0]["Type"], 1);
    EXPECT_GT(slots[0]["UnlockTime"].get<std::int64_t>(), state["clock"].get<std::int64_t>() / 1000);
}

TEST_F(MetaGame, APackAChestAndAHelmetWonInTheLobbyGoIntoTheThirdLevelAndThroughARestart) {
    const GameRun level = Run("Level0.autopilot", "level");
    ASSERT_EQ(level.exitCode, 0) << level.output;
    ASSERT_NE(level.output.find("level 0 level_01 won"), std::string::npos) << level.output;
    const nlohmann::json won = State("level.json")["records"];
    EXPECT_EQ(won["chestStorage"].size(), 1u) << won["chestStorage"];
    EXPECT_EQ(won["chestStorage"][0].value("Type", 0), 1) << "the first win's Common chest";

    const std::int64_t sessionStart = ClockOf("level.json");
    const GameRun session = Run("MetaGame.autopilot", "session", sessionStart);
    ASSERT_EQ(session.exitCode, 0) << session.output;
    EXPECT_NE(session.output.find("level 1 level_02 won"), std::string::npos) << session.output;
    EXPECT_EQ(LastLine(session.output).rfind("level 2 built", 0), 0u) << session.output;
    const nlohmann::json played = State("played.json");
    ExpectTheSessionsGains(played, "the session, in the third level");
    // Slotted at the second win, after the session's three hours, to open three hours later.
    const std::int64_t unlock =
        played["records"]["chestStorage"][0].value("UnlockTime", std::int64_t{0});
    EXPECT_GE(unlock, sessionStart / 1000 + 3 * 3600 + 3 * 3600);
    EXPECT_LE(unlock, played["clock"].get<std::int64_t>() / 1000 + 3 * 3600);

    const GameRun restart = Run("MetaGameRestart.autopilot", "restart", ClockOf("session.json"));
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    EXPECT_EQ(LastLine(restart.output).rfind("level 2 restored", 0), 0u) << restart.output;
    const nlohmann::json restored = State("restored.json");
    ExpectTheSessionsGains(restored, "the restart, in the third level restored");
    for (const char* key : {"consumable_items", "equipmentInventory", "characterEquipment",
                            "chestStats", "processed_purchases", "chestStorage"}) {
        EXPECT_EQ(restored["records"].value(key, nlohmann::json()),
                  played["records"].value(key, nlohmann::json()))
            << key;
    }

    for (const GameRun* run : {&level, &session, &restart}) {
        EXPECT_EQ(run->output.find("rror"), std::string::npos) << run->output;
    }
    EXPECT_FALSE(std::filesystem::exists(At("save/crash.log"))) << Read("save/crash.log");
}

}  // namespace
}  // namespace sv::test
