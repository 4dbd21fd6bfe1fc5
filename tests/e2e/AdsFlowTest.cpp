#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// The ads a player meets: the first level won, then a fresh start idles in the lobby (an
// idle interstitial), goes to the background and back (the app-open one behind its splash),
// and plays the second level, where the timed check's quick break comes after 90 s.
class AdsFlow : public ::testing::Test {
protected:
    GameRun Autopilot(const std::string& script, const std::string& name) const {
        home.Write(name + ".autopilot", script);
        return Stormvale(home, "--autopilot '" + Path(name + ".autopilot") + "' --data-dir '" +
                                   Path("save") + "' --seed 7 --state-out '" + Path(name + ".json") +
                                   "'");
    }
    std::vector<nlohmann::json> AdLines() const {
        std::ifstream lines(Path("save/ads.jsonl"));
        std::vector<nlohmann::json> parsed;
        for (std::string line; std::getline(lines, line);) {
            parsed.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return parsed;
    }
    std::string Path(const std::string& name) const { return (home.path() / name).string(); }

    const TempFolder home;
};

// The frame the autopilot began the step whose text starts with `step`, or -1.
long long StepFrame(const std::string& output, const std::string& step) {
    const std::regex line("stormvale: autopilot: frame (\\d+): (?:[^:]+ )?line \\d+: " + step);
    std::smatch found;
    return std::regex_search(output, found, line) ? std::stoll(found[1]) : -1;
}

TEST_F(AdsFlow, IdleAppOpenAndQuickBreakInterstitialsComeInTheirOrder) {
    const GameRun first = Autopilot(ReadText(SV_E2E_DIR "/autopilot/Level0.autopilot"), "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::filesystem::remove(Path("save/ads.jsonl"));

    // 36 quiet seconds: the idle interstitial shows at 30 and has closed 5 s later; then the
    // phone lies in a pocket for 31 s, and the return shows the app-open one behind its splash.
    const std::string lobby =
        "wait until screen Lobby/Campaign limit 30\n"
        "wait 36\n"
        "focus-loss\n"
        "wait 31\n"
        "focus-gain\n"
        "wait 10\n";
    // The second level as its script plays it, the player waiting near its end for the break
    // (a quiet minute in the level brings an idle interstitial, which puts the rules' next one
    // past the last flag) and picking up the tags its box pays.
    std::string level = ReadText(SV_E2E_DIR "/autopilot/Level1.autopilot");
    const std::string lastFlag = "walk flag until after OnLastEnemyFlagCaptured";
    const std::size_t at = level.find(lastFlag);
    ASSERT_NE(at, std::string::npos);
    level.insert(at,
                 "wait until after SpawnAdDropBox limit 40\n"
                 "wait until after SpawnDeadUnitCurrency limit 40\n"
                 "wait 1\n"
                 "walk tags until no-tags limit 60\n");
    const GameRun second = Autopilot(lobby + level, "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("rror"), std::string::npos) << second.output;
    EXPECT_FALSE(std::filesystem::exists(Path("save/crash.log")));

    // The interstitial lines in frame order, the idle ones after the first left out: more
    // may come between.
    std::vector<std::string> order;
    long long quickBreakFrame = -1;
    for (const auto& line : AdLines()) {
        const std::string event = line.value("event", "");
        const std::string placement = line.value("placement", "");
        if (event.rfind("interstitial_", 0) != 0 || (placement == "user_idle" && order.size() >= 2)) {
            continue;
        }
        if (placement == "quick_break" && event == "interstitial_shown") {
            quickBreakFrame = line.value("frame", -1LL);
        }
        order.push_back(event + " " + placement);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"interstitial_shown user_idle",
                                               "interstitial_closed user_idle",
                                               "interstitial_shown ApplicationPause",
                                               "interstitial_closed ApplicationPause",
                                               "interstitial_shown quick_break",
                                               "interstitial_closed quick_break"}))
        << ReadText(Path("save/ads.jsonl"));
    // Frames of 1/60 s: the level starts after PLAY is tapped.
    const long long play = StepFrame(second.output, "tap UIRoot/Canvas/SafeArea/Layer0/Campaign\\(Clone\\)/PlayButton");
    ASSERT_GE(play, 0) << second.output;
    EXPECT_GE(static_cast<double>(quickBreakFrame - play) / 60.0, 90.0);
    const nlohmann::json state = nlohmann::json::parse(ReadText(Path("second.json")), nullptr, false);
    EXPECT_EQ(state["records"]["loadLevelIndex"], 2) << "the second level is won";
}

}  // namespace
}  // namespace sv::test
