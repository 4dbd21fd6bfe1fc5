#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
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
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const TempFolder home;
};

TEST_F(AdsFlow, IdleAppOpenAndQuickBreakInterstitialsComeInTheirOrder) {
    const GameRun first = Autopilot(ReadText(SV_E2E_DIR "/autopilot/Level0.autopilot"), "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::filesystem::remove(Path("save/ads.jsonl"));

    const std::string lobby =
        "wait until screen Lobby/Campaign limit 30\n"
        "wait 31\n"
        "focus-loss\n"
        "wait 31\n"
        "focus-gain\n"
        "wait 10\n";
    std::string level = ReadText(SV_E2E_DIR "/autopilot/Level1.autopilot");
    const GameRun second = Autopilot(lobby + level, "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("rror"), std::string::npos) << second.output;
    EXPECT_FALSE(std::filesystem::exists(Path("save/crash.log")));

    // The interstitial lines in frame order, the idle ones after the first left out: more
    // may come between. The level's banner shows 2 s after its start, in frames of 1/60 s.
    std::vector<std::string> order;
    long long bannerFrame = -1;
    long long quickBreakFrame = -1;
    for (const auto& line : AdLines()) {
        const std::string event = line.value("event", "");
        const std::string placement = line.value("placement", "");
        const long long frame = line.value("frame", -1LL);
        if (event == "banner_shown" && !order.empty() && bannerFrame < 0 &&
            order.back() == "interstitial_closed ApplicationPause") {
            bannerFrame = frame;
        }
        if (event.rfind("interstitial_", 0) != 0 || (placement == "user_idle" && order.size() >= 2)) {
            continue;
        }
        if (placement == "quick_break" && event == "interstitial_shown") {
            quickBreakFrame = frame;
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
    ASSERT_GE(bannerFrame, 0) << ReadText(Path("save/ads.jsonl"));
    EXPECT_GE(static_cast<double>(quickBreakFrame - bannerFrame) / 60.0 + 2.0, 90.0);
    const nlohmann::json state = nlohmann::json::parse(ReadText(Path("second.json")), nullptr, false);
    EXPECT_EQ(state["records"]["loadLevelIndex"], 2) << "the second level is won";
}

}  // namespace
}  // namespace sv::test
