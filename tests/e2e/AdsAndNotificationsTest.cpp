#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

using nlohmann::json;

constexpr std::int64_t kDay = 24 * 60 * 60;

// Three starts of the game on one device, each where the last one's clock stood: the first
// level; a session that leaves the game for a day and taps the one-day return notice; and the
// start that notice opens.
class AdsAndNotifications : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (home.path() / name).string(); }

    // Runs `script` on the data folder "save"; the state it leaves goes to `name` + ".json".
    json Run(const std::string& name, const std::string& script) {
        home.Write(name + ".autopilot", script);
        std::string arguments = "--autopilot '" + Path(name + ".autopilot") + "' --data-dir '" +
                                Path("save") + "' --seed 7 --state-out '" + Path(name + ".json") +
                                "'";
        if (clock_ != 0) {
            arguments += " --clock-start " + std::to_string(clock_);
        }
        const GameRun run = Stormvale(home, arguments);
        EXPECT_EQ(run.exitCode, 0) << name << "\n" << run.output;
        std::ifstream in(Path(name + ".json"));
        const json state = json::parse(in, nullptr, false);
        if (state.is_object() && state.contains("clock")) {
            clock_ = state["clock"].get<std::int64_t>();
        }
        notificationRuns_.push_back(Lines("notifications.jsonl").size());
        analyticsRuns_.push_back(Lines("analytics.jsonl").size());
        return state;
    }

    std::vector<json> Lines(const std::string& file) const {
        std::vector<json> lines;
        std::ifstream in(Path("save") + "/" + file);
        for (std::string text; std::getline(in, text);) {
            lines.push_back(json::parse(text, nullptr, false));
        }
        return lines;
    }
    // The lines run `index` (from 0) added.
    static std::vector<json> OfRun(const std::vector<json>& all, const std::vector<std::size_t>& ends,
                                   std::size_t index) {
        const std::size_t begin = index == 0 ? 0 : ends[index - 1];
        return {all.begin() + static_cast<std::ptrdiff_t>(begin),
                all.begin() + static_cast<std::ptrdiff_t>(ends[index])};
    }
    std::vector<json> NotificationsOfRun(std::size_t index) const {
        return OfRun(Lines("notifications.jsonl"), notificationRuns_, index);
    }
    std::vector<json> AnalyticsOfRun(std::size_t index) const {
        return OfRun(Lines("analytics.jsonl"), analyticsRuns_, index);
    }

    // "cancelled_all", or "scheduled CHANNEL INTENT", "shown CHANNEL INTENT", "tapped ...".
    static std::string Brief(const json& line) {
        std::string text = line.value("event", "");
        if (line.contains("channel")) {
            text += " " + line.value("channel", "") + " " + line.value("intent", "");
        }
        return text;
    }

    // The kit's four, then the game's four, each after a cancel-all; the UI's own cancel-all
    // may come anywhere before.
    static void ExpectTheStartsReturnNotices(const std::vector<json>& run) {
        std::vector<std::string> order;
        for (const json& line : run) {
            order.push_back(Brief(line));
        }
        const std::vector<std::string> kit{
            "cancelled_all", "scheduled vantrell_notifications 1",
            "scheduled vantrell_notifications 3", "scheduled vantrell_notifications 7",
            "scheduled vantrell_notifications 30"};
        const std::vector<std::string> game{
            "cancelled_all", "scheduled stormvale_notifications 1",
            "scheduled stormvale_notifications 3", "scheduled stormvale_notifications 7",
            "scheduled stormvale_notifications 30"};
        const auto kitAt = std::search(order.begin(), order.end(), kit.begin(), kit.end());
        ASSERT_NE(kitAt, order.end()) << json(order).dump(1);
        const auto gameAt = std::search(kitAt, order.end(), game.begin(), game.end());
        ASSERT_NE(gameAt, order.end()) << json(order).dump(1);
    }

    static std::vector<json> OfType(const std::vector<json>& lines, const std::string& type) {
        std::vector<json> found;
        for (const json& line : lines) {
            if (line.value("type", "") == type) {
                found.push_back(line);
            }
        }
        return found;
    }

    TempFolder home;
    std::int64_t clock_ = 0;
    std::vector<std::size_t> notificationRuns_;
    std::vector<std::size_t> analyticsRuns_;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(AdsAndNotifications, ReturnAndChestNoticesFollowTheClockAndATapOpensTheNextStart) {
    Run("level0", ReadText(SV_E2E_DIR "/autopilot/Level0.autopilot"));
    const json away = Run("away", "wait 2\n"
                                  "state-out " + Path("before.json") + "\n"
                                  "focus-loss\n"
                                  "clock +25h\n"
                                  "tap-notification 1\n"
                                  "focus-loss quit\n");
    Run("restart", "wait 2\n");

    for (std::size_t run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ExpectTheStartsReturnNotices(NotificationsOfRun(run));
        const auto analytics = AnalyticsOfRun(run);
        EXPECT_EQ(OfType(analytics, "notification_init_start").size(), 1u);
        EXPECT_EQ(OfType(analytics, "notification_init_done").size(), 1u);
        const auto clicked = OfType(analytics, "notification_clicked");
        if (run < 2) {
            EXPECT_TRUE(clicked.empty());
        } else {
            ASSERT_FALSE(clicked.empty());
            for (const json& event : clicked) {
                EXPECT_EQ(event.value("notification_day", ""), "1") << event;
            }
        }
    }

    // The session that leaves: at the focus loss a cancel-all, one notice per locked chest
    // slot at its unlock time, and the four return notices a day and more ahead; a day later
    // the due ones are shown and the one-day notice is tapped.
    std::ifstream beforeFile(Path("before.json"));
    const json before = json::parse(beforeFile, nullptr, false);
    ASSERT_TRUE(before.is_object());
    std::vector<std::int64_t> unlocks;
    for (const json& slot : before["records"].value("chestStorage", json::array())) {
        const bool empty = !slot.is_object() || slot.value("Type", json()) == json(0) ||
                           slot.value("Type", json()) == json("None");
        if (!empty) {
            unlocks.push_back(slot.value("UnlockTime", std::int64_t{0}));
        }
    }
    const std::vector<json> session = NotificationsOfRun(1);
    std::size_t loss = 0;
    for (std::size_t i = 0; i < session.size(); ++i) {
        if (session[i].value("event", "") == "cancelled_all" && i + 1 < session.size() &&
            session[i + 1].value("channel", "") == "stormvale_channel") {
            loss = i;
            break;
        }
    }
    ASSERT_GT(loss, 0u) << "no chest notice after a cancel-all";
    std::vector<std::int64_t> chestTimes;
    std::size_t i = loss + 1;
    for (; i < session.size() && session[i].value("channel", "") == "stormvale_channel"; ++i) {
        chestTimes.push_back(session[i].value("fire_time", std::int64_t{0}));
    }
    EXPECT_EQ(chestTimes, unlocks);
    std::vector<std::string> after;
    for (; i < session.size(); ++i) {
        after.push_back(Brief(session[i]));
    }
    ASSERT_GE(after.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 4),
              (std::vector<std::string>{"scheduled stormvale_notifications 1",
                                        "scheduled stormvale_notifications 3",
                                        "scheduled stormvale_notifications 7",
                                        "scheduled stormvale_notifications 30"}));
    const auto shownAt = std::find(after.begin(), after.end(), "shown stormvale_notifications 1");
    ASSERT_NE(shownAt, after.end()) << json(after).dump(1);
    EXPECT_NE(std::find(shownAt, after.end(), "tapped stormvale_notifications 1"), after.end());
    (void)away;
}

}  // namespace
}  // namespace sv::test
