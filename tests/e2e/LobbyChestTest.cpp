/*
 * Drives the built game through three processes that share one save folder, and checks the JSON
 * state each leaves behind. The first plays a level and wins a chest, the second opens it in the
 * lobby, and the third is a plain start that must read the same records back. Each later run
 * starts at the clock the run before it ended on, so their order matters. The second run is
 * compared at four points: before the opening, after it, after the boost and at its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// A file that can't be opened reads as an empty string, which the callers' JSON parsing then has
// to reject.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns a copy, so the result outlives the parsed document. Text that doesn't parse makes the
// lookup throw, while a document without "records" gives null.
nlohmann::json Records(const std::filesystem::path& file) {
    return nlohmann::json::parse(Read(file), nullptr, false)["records"];
}

// Autopilot runs on one data folder; a script's "@name" is the file "name" of the test's folder.
struct ChestRuns {
    TempFolder home;

    std::filesystem::path At(const std::string& name) const { return home.path() / name; }
    // `state` names both the state file and, with ".autopilot" added, the script written for this
    // run, so each run needs its own name to keep earlier results. `extra` goes into the shell
    // command as it is and may hold several options.
    GameRun Run(const std::string& scriptName, const std::string& state,
                const std::string& extra = "") const {
        std::string script = Read(std::filesystem::path(SV_E2E_DIR) / "autopilot" / scriptName);
        for (std::size_t at = script.find('@'); at != std::string::npos;
             at = script.find('@', at)) {
            script.replace(at, 1, home.path().string() + "/");
        }
        home.Write(state + ".autopilot", script);
        return Stormvale(home, "--autopilot '" + At(state + ".autopilot").string() +
                                   "' --data-dir '" + At("save").string() +
                                   "' --seed 7 --state-out '" + At(state).string() + "' " + extra);
    }
};

TEST(LobbyChest, TheFirstLevelsChestOpensThreeHoursLaterWithItsBoostAndLeavesTheSlotFree) {
    const ChestRuns runs;
    const GameRun level = runs.Run("Level0.autopilot", "level.json");
    ASSERT_EQ(level.exitCode, 0) << level.output;
    const nlohmann::json won = nlohmann::json::parse(Read(runs.At("level.json")), nullptr, false);
    // A state that failed to parse contains no key, so it stops the test here, before the clock is
    // read.
    ASSERT_TRUE(won.contains("clock")) << won;

    const GameRun chest =
        runs.Run("LobbyChest.autopilot", "chest.json",
                 "--clock-start " + std::to_string(won["clock"].get<std::int64_t>()) +
                     " --dump-ui '" + runs.At("chest.txt").string() + "'");
    ASSERT_EQ(chest.exitCode, 0) << chest.output;
    const nlohmann::json before = Records(runs.At("before"));
    const nlohmann::json opened = Records(runs.At("opened"));
    const nlohmann::json boosted = Records(runs.At("boosted"));
    const nlohmann::json after = Records(runs.At("chest.json"));
    // The opening granted its cards the moment it showed: the first regular Common chest holds a
    // Common item and 40 bucks, and nothing else changed.
    EXPECT_EQ(before["chestStorage"],
              nlohmann::json::parse(R"([{"Type":1,"UnlockTime":1798010934}])"));
    // The emptied slot stays in the list as null; the list doesn't shrink.
    EXPECT_EQ(opened["chestStorage"], nlohmann::json::parse("[null]"));
    EXPECT_EQ(opened["chestStats"],
              nlohmann::json::parse(
                  R"([{"CommonClaimed":1,"EpicClaimed":0,"OpenPlace":0,"RareClaimed":0}])"));
    EXPECT_EQ(before["consumable_items"]["bucks"], 0);
    EXPECT_EQ(opened["consumable_items"]["bucks"], 40);
    ASSERT_TRUE(opened["equipmentInventory"].is_array()) << opened;
    ASSERT_EQ(opened["equipmentInventory"].size(), 1u);
    EXPECT_EQ(opened["equipmentInventory"][0]["Rarity"], 1);
    // A key that first appears with the opening is compared with null, so an unexpected new record
    // fails too.
    for (const auto& [key, value] : opened.items()) {
        if (key != "chestStorage" && key != "chestStats" && key != "consumable_items" &&
            key != "equipmentInventory" && key.rfind("analytics", 0) != 0 &&
            key != "random_streams") {
            EXPECT_EQ(before.value(key, nlohmann::json()), value) << key;
        }
    }
    // The boost: ten bucks more, once; closing changes nothing.
    nlohmann::json plusBoost = opened["consumable_items"];
    // Only the bucks of the copy change, 40 + 10 = 50, so every other consumable must match its
    // value from before the boost.
    plusBoost["bucks"] = 50;
    EXPECT_EQ(boosted["consumable_items"], plusBoost);
    for (const char* key :
         {"chestStorage", "chestStats", "consumable_items", "equipmentInventory"}) {
        EXPECT_EQ(after[key], boosted[key]) << key;
    }
    const std::string dump = Read(runs.At("chest.txt"));
    EXPECT_NE(dump.find("Layer10/TimedChestLayout(Clone)/Chests alpha=1"), std::string::npos)
        << dump;
    EXPECT_EQ(dump.find("TimedChestLayout(Clone)/Chests/Chest0"), std::string::npos)
        << "with every slot free the bar shows no slot";
    EXPECT_EQ(dump.find("TimedChestOpen(Clone)"), std::string::npos) << "the opening is closed";

    // No autopilot script here: 120 frames on the same save folder show what the store kept.
    const GameRun again = Stormvale(
        runs.home,
        "--headless --frames 120 --data-dir '" + runs.At("save").string() + "' --clock-start " +
            std::to_string(
                nlohmann::json::parse(Read(runs.At("chest.json")))["clock"].get<std::int64_t>()) +
            " --state-out '" + runs.At("again.json").string() + "'");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const nlohmann::json reread = Records(runs.At("again.json"));
    for (const char* key :
         {"chestStorage", "chestStats", "consumable_items", "equipmentInventory"}) {
        EXPECT_EQ(reread[key], after[key]) << key;
    }
}

}  // namespace
}  // namespace sv::test
