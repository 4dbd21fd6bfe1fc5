#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// The shipped first level played by the autopilot's script, as the stick and the buttons
// would play it, on a fixed seed: won, saved and resumed across processes, the same every time.
class PlayThrough : public ::testing::Test {
protected:
    // The script, whole or either side of the line where a run may close and the next resume.
    static std::string Script() { return ReadText(SV_E2E_DIR "/autopilot/Level0.autopilot"); }
    static std::string BeforeResumePoint() { return Script().substr(0, ResumePoint()); }
    static std::string AfterResumePoint() { return Script().substr(ResumePoint()); }

    // Runs the script in `home`'s data folder; the state it leaves goes to `stateName`.
    GameRun Autopilot(const std::string& script, const std::string& stateName) const {
        home.Write(stateName + ".autopilot", script);
        return Stormvale(home, "--autopilot '" + Path(stateName + ".autopilot") + "' --data-dir '" +
                                   Path("save") + "' --seed 7 --state-out '" + Path(stateName) + "'");
    }
    nlohmann::json State(const std::string& name) const {
        return nlohmann::json::parse(ReadText(Path(name)), nullptr, false);
    }
    // The publisher analytics lines of that event the runs sent so far.
    int PublisherEvents(const std::string& event) const {
        std::ifstream lines(Path("save/publisher_analytics.jsonl"));
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            count += nlohmann::json::parse(line, nullptr, false).value("event", "") == event ? 1 : 0;
        }
        return count;
    }
    // The ad stand-in's lines the runs wrote so far.
    std::vector<nlohmann::json> AdLines() const {
        std::ifstream lines(Path("save/ads.jsonl"));
        std::vector<nlohmann::json> parsed;
        for (std::string line; std::getline(lines, line);) {
            parsed.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return parsed;
    }
    // The frame at which the autopilot began the script's line `line`, or -1.
    static long long StepFrame(const std::string& output, int line) {
        const std::string mark = ": line " + std::to_string(line) + ": ";
        const std::size_t at = output.find(mark);
        if (at == std::string::npos) {
            return -1;
        }
        const std::size_t frame = output.rfind("frame ", at);
        return std::stoll(output.substr(frame + 6, at - frame - 6));
    }
    static int LineOf(const std::string& text) {
        const std::size_t at = Script().find(text);
        EXPECT_NE(at, std::string::npos) << text;
        const std::string before = Script().substr(0, at);
        return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    }
    // The kit's events of those types, in the order the runs sent them.
    std::vector<nlohmann::json> KitEvents(const std::set<std::string>& types) const {
        std::ifstream lines(Path("save/analytics.jsonl"));
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(lines, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && types.contains(event.value("type", ""))) {
                events.push_back(std::move(event));
            }
        }
        return events;
    }
    // "level_start 1001", "level_success 1001", ... in order.
    std::vector<std::string> KitLevelEvents() const {
        std::vector<std::string> events;
        for (const auto& e : KitEvents({"level_start", "level_success"})) {
            events.push_back(e.value("type", "") + " " + std::to_string(e.value("level_id", -1)));
        }
        return events;
    }
    // Each building name's first "progress" of an upgrade or unlock is its unlock; returns
    // the names that broke the rule.
    std::vector<std::string> UpgradedBeforeUnlocked() const {
        std::set<std::string> unlocked;
        std::vector<std::string> broken;
        for (const auto& e : KitEvents({"progress"})) {
            const std::string kind = e.value("progress_type", "");
            const std::string name = e.value("progress_id", "");
            if (kind == "unlock" && !unlocked.insert(name).second) {
                broken.push_back("unlocked twice: " + name);
            } else if (kind == "upgrade" && !unlocked.contains(name)) {
                broken.push_back("upgraded first: " + name);
            }
        }
        return broken;
    }
    std::vector<std::string> PublisherMissionIds() const {
        std::ifstream lines(Path("save/publisher_analytics.jsonl"));
        std::vector<std::string> ids;
        for (std::string line; std::getline(lines, line);) {
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.value("event", "") == "mission_started") {
                ids.push_back(event.value("mission_id", ""));
            }
        }
        return ids;
    }
    std::string Path(const std::string& name) const { return (home.path() / name).string(); }

    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::size_t ResumePoint() {
        const std::size_t at = Script().find("# -- idle in section B");
        EXPECT_NE(at, std::string::npos) << "the script marks where a run may resume";
        return at;
    }

    const TempFolder home;
};

TEST_F(PlayThrough, TheScriptWinsTheFirstLevel) {
    const GameRun run = Autopilot(Script(), "won.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json records = State("won.json")["records"];
    EXPECT_EQ(records["loadLevelIndex"], 1) << "the campaign is one level on";
    // The win stored it; the lobby's planet, two seconds on, played the hand-over and reset it.
    EXPECT_EQ(records["needsToPlayMapAnimation"], false);
    EXPECT_EQ(PublisherEvents("mission_completed"), 1);
    EXPECT_EQ(KitLevelEvents(),
              (std::vector<std::string>{"level_start 1001", "level_success 1001",
                                        "level_start 1002", "level_success 1002"}));
    EXPECT_FALSE(KitEvents({"progress"}).empty());
    EXPECT_EQ(UpgradedBeforeUnlocked(), std::vector<std::string>{});
    EXPECT_EQ(PublisherMissionIds(), std::vector<std::string>{"1"});
    EXPECT_NE(run.output.find("wait until after OnContextDone"), std::string::npos)
        << "the level's context ended: " << run.output;
    EXPECT_FALSE(std::filesystem::exists(Path("save/crash.log"))) << ReadText(Path("save/crash.log"));
    EXPECT_EQ(run.output.find("rror"), std::string::npos) << run.output;
}

// The won level's chest waits in the first lobby slot for three hours of the autopilot's clock
// from the NEXT LEVEL press; the next start, in the lobby, keeps it as saved.
TEST_F(PlayThrough, TheWonLevelsChestWaitsThreeHoursInALobbySlot) {
    const std::string next =
        "tap UIRoot/Canvas/SafeArea/Layer14/LevelCompleted(Clone)/HaveReward/NextLevel limit 10\n";
    std::string script = Script();
    const std::size_t at = script.find(next);
    ASSERT_NE(at, std::string::npos);
    script.insert(at + next.size(), "state-out " + Path("pressed.json") + "\n");
    const GameRun run = Autopilot(script, "won.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The autopilot's clock starts at 1,798,000,000 s and runs 60 frames a second.
    const double pressedAt = 1'798'000'000.0 + State("pressed.json")["frames"].get<double>() / 60.0;
    const nlohmann::json slots = State("won.json")["records"]["chestStorage"];
    ASSERT_TRUE(slots.is_array()) << slots;
    ASSERT_EQ(slots.size(), 1u) << slots;
    EXPECT_EQ(slots[0]["Type"], 1) << "a Common chest";
    EXPECT_NEAR(slots[0]["UnlockTime"].get<double>(), pressedAt + 180 * 60, 1.0);

    const GameRun lobby = Stormvale(home, "--headless --frames 120 --data-dir '" + Path("save") +
                                              "' --state-out '" + Path("lobby.json") + "'");
    ASSERT_EQ(lobby.exitCode, 0) << lobby.output;
    EXPECT_EQ(State("lobby.json")["records"]["chestStorage"], slots);
}

// The first level's ads: its banner two seconds of game time after the level context launched
// (in the run's first frames), hidden as the level-completed window opens; at level index 0
// no quick break.
TEST_F(PlayThrough, TheFirstLevelShowsItsBannerAndNoQuickBreak) {
    const GameRun run = Autopilot(Script(), "won.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The script's quiet waits may bring the idle watcher's interstitials; the banner's own
    // lines are the rest.
    std::vector<nlohmann::json> lines = AdLines();
    std::erase_if(lines, [](const nlohmann::json& line) { return line.value("placement", "") == "user_idle"; });
    ASSERT_EQ(lines.size(), 2u) << ReadText(Path("save/ads.jsonl"));
    EXPECT_EQ(lines[0]["event"], "banner_shown");
    const double shownAt = lines[0]["time"].get<double>();
    EXPECT_GE(shownAt, 2.0);
    EXPECT_LT(shownAt, 2.0 + 10.0 / 60.0) << "the level context launches in the first frames";

    EXPECT_EQ(lines[1]["event"], "banner_hidden");
    const int tap = LineOf("tap UIRoot/Canvas/SafeArea/Layer14/LevelCompleted(Clone)");
    const long long hiddenAt = lines[1]["frame"].get<long long>();
    EXPECT_GE(hiddenAt, StepFrame(run.output, tap)) << run.output;
    EXPECT_LE(hiddenAt, StepFrame(run.output, tap + 1)) << "before NEXT LEVEL was tapped";
    EXPECT_EQ(ReadText(Path("save/ads.jsonl")).find("quick_break"), std::string::npos);
}

// The phone closes the game idle in section B; the next start restores the level as it was
// saved, field by field, and wins it from there.
TEST_F(PlayThrough, AClosedRunResumesFromItsSaveAndWins) {
    const GameRun closed = Autopilot(BeforeResumePoint() + "focus-loss quit\n", "closed.json");
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    EXPECT_EQ(State("closed.json")["records"]["currentLevelHasSavedProgress"], true);

    // Once the restored soldier has settled on the ground, the level saves itself again.
    const std::string resume = "wait until idle limit 10\nwait 1\nfocus-loss\nstate-out " +
                               Path("resumed.json") + "\nfocus-gain\n";
    const GameRun resumed = Autopilot(resume + AfterResumePoint(), "won.json");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
    EXPECT_NE(resumed.output.find("level 0 restored"), std::string::npos) << resumed.output;
    EXPECT_EQ(State("resumed.json")["records"], State("closed.json")["records"]);
    EXPECT_EQ(State("won.json")["records"]["loadLevelIndex"], 1);
    EXPECT_EQ(PublisherEvents("mission_completed"), 1);
    // The markers rode in the save: the resumed run sends no start a second time.
    EXPECT_EQ(KitLevelEvents(),
              (std::vector<std::string>{"level_start 1001", "level_success 1001",
                                        "level_start 1002", "level_success 1002"}));
    EXPECT_EQ(PublisherMissionIds(), std::vector<std::string>{"1"});
    EXPECT_EQ(UpgradedBeforeUnlocked(), std::vector<std::string>{});
}

TEST_F(PlayThrough, TwoRunsOnOneSeedEndAlike) {
    const GameRun first = Autopilot(Script(), "first.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::filesystem::remove_all(Path("save"));
    const GameRun second = Autopilot(Script(), "second.json");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(ReadText(Path("first.json")), ReadText(Path("second.json")));
    EXPECT_GT(State("first.json")["frames"].get<int>(), 0);
    EXPECT_EQ(first.output, second.output) << "the same steps at the same frames";
}

}  // namespace
}  // namespace sv::test
