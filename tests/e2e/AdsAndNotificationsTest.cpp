#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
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

// The second start: an idle interstitial in the lobby, half a minute in the background and
// the app-open interstitial on return, the shop's rewarded bucks watched and claimed, the
// second level won with a quick break near its end (the player waits for the break's box and
// picks up its tags); then the game leaves for a day and the one-day return notice is tapped.
std::string SecondStart(const std::string& stateBeforeLeaving) {
    const std::string shop = "UIRoot/Canvas/SafeArea/Layer0/ShopSection(Clone)/ShopWindow/PackArea/";
    const std::string claim =
        "UIRoot/Canvas/SafeArea/Layer19/PurchaseSuccess(Clone)/Panel/ClaimButtonContainer/"
        "ClaimButton";
    const std::string footer = "UIRoot/Canvas/SafeArea/Layer15/Footer(Clone)/Container/";
    std::string level = ReadText(SV_E2E_DIR "/autopilot/Level1.autopilot");
    const std::string lastFlag = "walk flag until after OnLastEnemyFlagCaptured";
    const std::size_t at = level.find(lastFlag);
    if (at != std::string::npos) {
        level.insert(at,
                     "wait until after SpawnAdDropBox limit 40\n"
                     "wait until after SpawnDeadUnitCurrency limit 40\n"
                     "wait 1\n"
                     "walk tags until no-tags limit 60\n");
    }
    return "wait until screen Lobby/Campaign limit 30\n"
           "wait 36\n"
           "focus-loss\n"
           "wait 31\n"
           "focus-gain\n"
           "wait 10\n"
           "tap " + footer + "SHOP limit 10\n"
           "wait until screen Lobby/ShopSection limit 10\n"
           "wait 1\n"
           "tap " + shop + "rewarded_bucks/Button limit 10\n"
           "wait until screen Universal/PurchaseSuccess limit 40\n"
           "wait 1.5\n"
           "tap " + claim + " limit 10\n"
           "wait until closed Universal/PurchaseSuccess limit 10\n"
           "tap " + footer + "CAMPAIGN limit 10\n" + level +
           "state-out " + stateBeforeLeaving + "\n"
           "focus-loss\n"
           "clock +25h\n"
           "tap-notification 1\n"
           "focus-loss quit\n";
}

// The frame of the first line of `lines` with that "event" (and placement, when given) at or
// after `from`; -1 when there is none.
long long FrameOf(const std::vector<json>& lines, const std::string& event, long long from = 0,
                  const std::string& placement = {}) {
    for (const json& line : lines) {
        const long long frame = line.value("frame", -1LL);
        if (frame >= from && line.value("event", "") == event &&
            (placement.empty() || line.value("placement", "") == placement)) {
            return frame;
        }
    }
    return -1;
}

TEST_F(AdsAndNotifications, AdsAndNoticesOfThreeStartsComeInTheirOrderOnTheClock) {
    Run("level0", ReadText(SV_E2E_DIR "/autopilot/Level0.autopilot"));
    const std::size_t firstRunAds = Lines("ads.jsonl").size();
    const std::size_t firstRunPublisher = Lines("publisher_analytics.jsonl").size();
    Run("away", SecondStart(Path("before.json")));
    Run("restart", "wait 2\n");

    // The second start's ads, in frame order: the idle interstitial in the lobby, the app-open
    // one on return, the rewarded bucks shown, paid and closed, the level's banner 2 s after it
    // started, the quick break, the banner hidden again by the level-completed window.
    const std::vector<json> allAds = Lines("ads.jsonl");
    const std::vector<json> ads(allAds.begin() + static_cast<std::ptrdiff_t>(firstRunAds),
                                allAds.end());
    const std::vector<json> allPublisher = Lines("publisher_analytics.jsonl");
    const std::vector<json> publisher(
        allPublisher.begin() + static_cast<std::ptrdiff_t>(firstRunPublisher), allPublisher.end());
    const std::string adsText = json(ads).dump(1);
    std::vector<std::string> order;
    for (const json& line : ads) {
        const std::string event = line.value("event", "");
        const std::string placement = line.value("placement", "");
        const bool fullScreen = event == "interstitial_shown" || event.rfind("rewarded_", 0) == 0;
        if (fullScreen && (placement != "user_idle" || order.empty())) {
            order.push_back(event + " " + placement);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         "interstitial_shown user_idle", "interstitial_shown ApplicationPause",
                         "rewarded_shown RewardedBucks", "rewarded_paid RewardedBucks",
                         "rewarded_closed RewardedBucks", "interstitial_shown quick_break"}))
        << adsText;
    const long long idle = FrameOf(ads, "interstitial_shown", 0, "user_idle");
    ASSERT_GE(idle, 0) << adsText;
    const long long appOpen = FrameOf(ads, "interstitial_shown", idle, "ApplicationPause");
    ASSERT_GT(appOpen, idle) << adsText;
    const long long shown = FrameOf(ads, "rewarded_shown", appOpen, "RewardedBucks");
    const long long paid = FrameOf(ads, "rewarded_paid", shown, "RewardedBucks");
    const long long closed = FrameOf(ads, "rewarded_closed", paid, "RewardedBucks");
    ASSERT_GE(shown, 0) << adsText;
    ASSERT_GE(paid, 0) << adsText;
    ASSERT_GE(closed, 0) << adsText;
    EXPECT_GE((paid - shown) / 60.0, 14.9) << "the video plays to its end";

    long long levelStart = -1;
    long long levelWon = -1;
    for (const json& line : publisher) {
        if (line.value("mission_id", "") != "2" || line.value("mission_type", "") != "ProgressionLevel") {
            continue;
        }
        if (line.value("event", "") == "mission_started") {
            levelStart = line.value("frame", -1LL);
        } else if (line.value("event", "") == "mission_completed") {
            levelWon = line.value("frame", -1LL);
        }
    }
    ASSERT_GT(levelStart, closed);
    ASSERT_GT(levelWon, levelStart);
    const long long banner = FrameOf(ads, "banner_shown", levelStart);
    EXPECT_NEAR((banner - levelStart) / 60.0, 2.0, 0.2) << adsText;
    const long long quickBreak = FrameOf(ads, "interstitial_shown", banner, "quick_break");
    ASSERT_GT(quickBreak, banner) << adsText;
    const long long bannerHidden = FrameOf(ads, "banner_hidden", quickBreak);
    EXPECT_GT(bannerHidden, quickBreak) << adsText;
    EXPECT_LE(bannerHidden, levelWon) << "hidden by the level-completed window\n" << adsText;

    // The publisher hears of the shop's reward video once the ad has paid.
    std::vector<json> rewardVideos;
    for (const json& line : publisher) {
        if (line.value("event", "") == "reward_video_collected") {
            rewardVideos.push_back(line);
        }
    }
    ASSERT_EQ(rewardVideos.size(), 1u) << json(publisher).dump(1);
    EXPECT_EQ(rewardVideos[0].value("placement", ""), "shop");
    EXPECT_EQ(rewardVideos[0]["reward"].value("name", ""), "RewardedBucks");
    EXPECT_GE(rewardVideos[0].value("frame", -1LL), paid);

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
    // The last focus loss, the one that leaves for the day (the lobby's half minute in the
    // background had one chest less).
    const std::vector<json> session = NotificationsOfRun(1);
    std::size_t loss = 0;
    for (std::size_t i = 0; i < session.size(); ++i) {
        if (session[i].value("event", "") == "cancelled_all" && i + 1 < session.size() &&
            session[i + 1].value("channel", "") == "stormvale_channel") {
            loss = i;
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
}

}  // namespace
}  // namespace sv::test
