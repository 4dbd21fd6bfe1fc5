#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// The shipped campaign played by its script from a fresh data folder: each level won through
// the level-completed window and the lobby's PLAY button, alike on one seed, and alike when
// every level is played by a process of its own.
class Campaign : public ::testing::Test {
protected:
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Folder() { return SV_E2E_DIR "/autopilot/"; }

    // The levels' scripts, in the campaign's order: its include lines, each script cut at its
    // "-- idle" mark into what comes before and after it.
    struct Level {
        int index = 0;
        std::string file;
        std::string beforeIdle;
        std::string afterIdle;
    };
    static std::vector<Level> Levels() {
        std::vector<Level> levels;
        std::istringstream campaign(ReadText(Folder() + "Campaign.autopilot"));
        for (std::string line; std::getline(campaign, line);) {
            if (!line.starts_with("include ")) {
                continue;
            }
            Level level{static_cast<int>(levels.size()), Folder() + line.substr(8), {}, {}};
            const std::string script = ReadText(level.file);
            const std::size_t idle = script.find("# -- idle");
            EXPECT_NE(idle, std::string::npos) << level.file << " marks an idle moment";
            level.beforeIdle = script.substr(0, idle);
            level.afterIdle = script.substr(idle);
            levels.push_back(std::move(level));
        }
        return levels;
    }

    // The levels this build plays: the whole campaign, or its first ones where a build runs
    // too slowly for more.
    static std::vector<Level> PlayedLevels() {
        std::vector<Level> levels = Levels();
#ifdef SV_CAMPAIGN_LEVELS
        levels.resize(std::min<std::size_t>(levels.size(), SV_CAMPAIGN_LEVELS));
#endif
        return levels;
    }

    GameRun AutopilotFile(const std::string& script, const std::string& name) const {
        return Stormvale(home, "--autopilot '" + script + "' --data-dir '" + Path("save") +
                                   "' --seed 1 --state-out '" + Path(name + ".json") + "'");
    }
    GameRun Autopilot(const std::string& script, const std::string& name) const {
        home.Write(name + ".autopilot", script);
        return AutopilotFile(Path(name + ".autopilot"), name);
    }
    // Every saved record of a run's data folder.
    nlohmann::json Records(const std::string& name) const {
        return nlohmann::json::parse(ReadText(Path(name + ".json")), nullptr, false)["records"];
    }
    // The saved records a player's progress is made of, ids left out.
    nlohmann::json Progress(const std::string& name) const {
        nlohmann::json records = nlohmann::json::parse(ReadText(Path(name + ".json")), nullptr, false)["records"];
        for (const char* key : {"last_app_version", "boss_timer", "player_currency"}) {
            records.erase(key);
        }
        return WithoutIds(WithoutUnlockTimes(records));
    }
    // A chest's unlock time reads the clock of the process that slotted it, and every
    // process's clock starts at the same moment: the chests themselves must match.
    static nlohmann::json WithoutUnlockTimes(nlohmann::json records) {
        for (auto& slot : records["chestStorage"]) {
            if (slot.is_object()) {
                slot.erase("UnlockTime");
            }
        }
        return records;
    }
    // What a road of processes cannot share with one run: where the random streams stand (each
    // fresh process fills its pools anew), the chests' unlock times (each process's clock starts
    // at the same moment) and the silo's reload timer (the fights' frames go a little otherwise).
    static nlohmann::json WithoutRoadTimes(nlohmann::json records) {
        records.erase("random_streams");
        for (auto& building : records["runtime_hq_model"]) {
            if (building.is_object()) {
                building.erase("remainingTimeToNextFire");
            }
        }
        return WithoutUnlockTimes(records);
    }
    static nlohmann::json WithoutIds(nlohmann::json value) {
        if (value.is_object()) {
            for (const char* key : {"id", "stackId", "unitId"}) {
                value.erase(key);
            }
            for (auto& [key, item] : value.items()) {
                item = WithoutIds(item);
            }
        } else if (value.is_array()) {
            for (auto& item : value) {
                item = WithoutIds(item);
            }
        }
        return value;
    }
    std::string Path(const std::string& name) const { return (home.path() / name).string(); }

    const TempFolder home;
};

// "level <index> <levelId> won: ..." lines of a run, in order.
std::vector<std::string> WinLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    const std::regex won(R"(level \d+ level_\d+ won: sections \d+, game time \d+\.\d s, deaths \d+, tags \d+)");
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, won)) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(Campaign, EachLevelOfTheScriptIsWonInTurnAndTwoRunsOnOneSeedEndAlike) {
    const std::vector<Level> levels = PlayedLevels();
    const bool whole = levels.size() == Levels().size();
    std::string script;
    for (const Level& level : levels) {
        script += "include " + level.file + "\n";
    }
    home.Write("first.autopilot", script);
    const std::string played = whole ? Folder() + "Campaign.autopilot" : Path("first.autopilot");
    const GameRun first = AutopilotFile(played, "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> lines = WinLines(first.output);
    ASSERT_EQ(lines.size(), levels.size()) << first.output;
    EXPECT_TRUE(lines[0].starts_with("level 0 level_01 won: sections 2,")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("level 1 level_02 won: sections 2,")) << lines[1];
    if (whole) {
        // The first level whose last flag needs a rank: the rank area gives it.
        EXPECT_TRUE(lines[2].starts_with("level 2 level_03 won: sections 2,")) << lines[2];
        // The shipped pack holds eleven valid levels (its twelfth, a work in progress, is skipped).
        ASSERT_EQ(lines.size(), 11u) << first.output;
        EXPECT_TRUE(lines[4].starts_with("level 4 level_05 won: sections 3,")) << "the first boss: " << lines[4];
        EXPECT_TRUE(lines[10].starts_with("level 10 level_11 won: sections 4,")) << "the last boss: " << lines[10];
        EXPECT_NE(first.output.find("\ncampaign: 11 of 11 won\n"), std::string::npos) << first.output;
    }
    EXPECT_EQ(Progress("first")["loadLevelIndex"], levels.size());
    EXPECT_EQ(first.output.find("rror"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("Panel not found"), std::string::npos);

    std::filesystem::remove_all(Path("save"));
    const GameRun second = AutopilotFile(played, "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output, first.output) << "the same steps at the same frames";
    EXPECT_EQ(ReadText(Path("second.json")), ReadText(Path("first.json")));
}

// One process a level, each closed as a phone closes the game: in turn in the lobby (after its
// level) and idle mid-level (the next process resumes the level from its save), each drawing on
// where the last one stopped. The pieces end with the records of one run, ids and wallet too.
// Only the fights may go a little otherwise: a fresh process fills its object pools anew, and
// each new weapon draws its range offset, where one run takes the weapons its pools kept.
TEST_F(Campaign, APlayerWhoClosesTheGameAfterEveryLevelEndsWithTheSameProgress) {
    const std::vector<Level> levels = PlayedLevels();
    ASSERT_GE(levels.size(), 2u);
    // The one run, its wallet read where the road first closes mid-level (the second level's
    // idle moment): the first level of a process started in the lobby must find it as one run does.
    std::string oneRun;
    for (const Level& level : levels) {
        oneRun += level.index == 1 ? level.beforeIdle + "focus-loss\nstate-out " + Path("idle1.json") +
                                         "\nfocus-gain\n" + level.afterIdle
                                   : "include " + level.file + "\n";
    }
    const GameRun whole = Autopilot(oneRun + "wait until screen Lobby/Campaign limit 30\n", "whole");
    ASSERT_EQ(whole.exitCode, 0) << whole.output;
    std::filesystem::remove_all(Path("save"));

    // A saved level past the first is taken up again from the lobby's PLAY.
    const std::string resume = "wait until screen Lobby/Campaign limit 30\n"
                               "tap UIRoot/Canvas/SafeArea/Layer0/Campaign(Clone)/PlayButton limit 30\n"
                               "wait until idle limit 10\nwait 1\n";
    bool closeMidLevel = false;
    for (const Level& level : levels) {
        const std::string name = "level" + std::to_string(level.index);
        if (closeMidLevel) {
            const GameRun closed = Autopilot(level.beforeIdle + "focus-loss quit\n", name + "a");
            ASSERT_EQ(closed.exitCode, 0) << closed.output;
            const GameRun resumed = Autopilot(resume + level.afterIdle + "focus-loss quit\n", name + "b");
            ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
            EXPECT_NE(resumed.output.find("level " + std::to_string(level.index) + " restored"), std::string::npos)
                << resumed.output;
        } else {
            const GameRun run = Autopilot("include " + level.file + "\nwait until screen Lobby/Campaign limit 30\n"
                                          "focus-loss quit\n",
                                          name);
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        closeMidLevel = !closeMidLevel;
    }
    EXPECT_EQ(Records("level1a")["player_currency"], Records("idle1")["player_currency"])
        << "the second level's first half picked up other tags";

    const GameRun last = Autopilot("wait until screen Lobby/Campaign limit 30\n", "last");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    const nlohmann::json pieces = WithoutRoadTimes(Records("last"));
    const nlohmann::json one = WithoutRoadTimes(Records("whole"));
    for (const auto& [key, value] : one.items()) {
        EXPECT_EQ(pieces.value(key, nlohmann::json()), value) << key;
    }
    EXPECT_EQ(pieces.size(), one.size());
    EXPECT_EQ(one["loadLevelIndex"], levels.size());
}

}  // namespace
}  // namespace sv::test
