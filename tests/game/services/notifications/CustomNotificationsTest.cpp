/*
 * Runs the kit's start-up together with the game's notification routine, then checks what was
 * scheduled on a local notifications device and which events reached the plugin. `Launch` drives
 * the stages and frames; the tests then read the run's record, the device's schedule and the
 * plugin's events. The device and the game code share one clock, so fire times can be compared
 * exactly and days can pass without waiting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/notifications/CustomNotifications.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/RunRecord.h"
#include "platform/sdk/Sdk.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

// In seconds, the unit of the clock and of fire times: seven days are 604800.
constexpr std::int64_t kDay = 24 * 60 * 60;

// The game's return notifications after the kit's start-up, on the device's notifications,
// which keep a record of the run.
class CustomNotificationsTest : public testing::KitFixture {
protected:
    // The base set-up comes first, as `Device` uses the fixture's `prefs` and `clock`.
    void SetUp() override {
        KitFixture::SetUp();
        Device();
    }
    void TearDown() override {
        // The clock is set through a static call and would otherwise carry over into later tests.
        CustomNotifications::SetClock(nullptr);
        KitFixture::TearDown();
    }

    // Also called in mid-test, after `FreshProcess`, to put a new device in place for the second
    // launch.
    void Device() {
        notifications = std::make_shared<LocalNotificationsSdk>(
            LocalNotificationsSdk::Options{.recordEvents = true}, prefs, clock);
        Sdk::SetNotifications(notifications);
        CustomNotifications::SetClock(clock);
    }

    // The start-up stages with the game's routine started after the earliest, as the
    // bootstrap does, then the frames until it is over.
    void Launch() {
        Vantrell::RegisterModules();
        VantrellApp::AfterAssembliesLoaded();
        const Task<> routine = CustomNotifications::InitNotf_Android();
        VantrellApp::BeforeSplashScreen();
        VantrellApp::BeforeSceneLoad();
        VantrellApp::AfterSceneLoad();
        VantrellApp::BeforeStart();
        // The limit of 120 frames turns a routine that never finishes into a failed assertion
        // instead of a hang.
        for (int frame = 0; frame < 120 && !routine.IsCompleted(); ++frame) {
            Frame();
        }
        // A failed assertion here leaves only `Launch`; the calling test goes on.
        ASSERT_TRUE(routine.IsCompleted());
        ASSERT_FALSE(routine.IsFaulted());
        Engine::StepFrames(60);  // past the kit's own call
    }

    // "event channel intent" per line of the run's record.
    static std::vector<std::string> Recorded() {
        // A line without a channel gives just its event, as "cancelled_all"; one with a channel
        // gives, for example, "scheduled stormvale_notifications 7".
        std::vector<std::string> lines;
        std::ifstream file(RunRecord::PathOf("notifications.jsonl"));
        for (std::string text; std::getline(file, text);) {
            const auto line = nlohmann::json::parse(text);
            std::string entry = line.value("event", "");
            if (line.contains("channel")) {
                entry += " " + line.value("channel", "") + " " + line.value("intent", "");
            }
            lines.push_back(entry);
        }
        return lines;
    }

    // The same object the Sdk holds, kept so tests can read the schedule and act as the user.
    std::shared_ptr<LocalNotificationsSdk> notifications;
};

// The order in the record matters: the game's cancel must come after the kit's four and before its
// own, which leaves four of the eight scheduled.
TEST_F(CustomNotificationsTest, TheKitsFourAreCancelledAndTheGamesFourScheduled) {
    Launch();
    EXPECT_EQ(Recorded(), (std::vector<std::string>{
                              "cancelled_all",
                              "scheduled vantrell_notifications 1",
                              "scheduled vantrell_notifications 3",
                              "scheduled vantrell_notifications 7",
                              "scheduled vantrell_notifications 30",
                              "cancelled_all",
                              "scheduled stormvale_notifications 1",
                              "scheduled stormvale_notifications 3",
                              "scheduled stormvale_notifications 7",
                              "scheduled stormvale_notifications 30",
                          }));
    const struct {
        int day;
        const char* title;
        const char* text;
    } expected[] = {
        {1, "⚔ Commander, your army is ready! ⚔", "Your troops are waiting for you ⚔"},
        {3, "🛡 Enemy is advancing towards your base! 🛡", "Prepare the defences 🛡"},
        {7, "🛡 Enemy is retreating their army! 🛡", "Take the advantage ⚔"},
        {30, "We missed you! 😀", "Isn't it the perfect time for a little more?"},
    };
    const auto scheduled = notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        SCOPED_TRACE(expected[i].day);
        EXPECT_EQ(scheduled[i].notification.title, expected[i].title);
        EXPECT_EQ(scheduled[i].notification.text, expected[i].text);
        // Measured from the clock's present reading, so the clock must not be advanced between
        // `Launch` and this check.
        EXPECT_EQ(scheduled[i].notification.fireTime,
                  clock->LocalNowSeconds() + expected[i].day * kDay);
        // The day as text is what a later tap hands back.
        EXPECT_EQ(scheduled[i].notification.intentData, std::to_string(expected[i].day));
    }
    const auto channel = notifications->FindChannel("stormvale_notifications");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->name, "Default Channel");
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, 3);
    EXPECT_EQ(plugin->OfType("notification_init_start").size(), 1u);
    EXPECT_EQ(plugin->OfType("notification_init_done").size(), 1u);
    EXPECT_TRUE(plugin->OfType("notification_clicked").empty());
}

TEST_F(CustomNotificationsTest, AStartFromTheSevenDayNotificationReportsItsDay) {
    Launch();
    // Makes the notifications for days 1, 3 and 7 due, but not day 30.
    clock->AdvanceSeconds(7 * kDay);
    notifications->ShowDue();
    ASSERT_TRUE(notifications->TapIntent("7"));

    // The tap happens before the restart and must be reported after it. The device has to be
    // replaced before `Launch`, whose routine uses it.
    FreshProcess();
    Device();
    Launch();
    const auto clicked = plugin->OfType("notification_clicked");
    // Without this, an empty list would skip the loop and pass.
    ASSERT_FALSE(clicked.empty());
    for (const std::string& event : clicked) {
        EXPECT_EQ(nlohmann::json::parse(event).value("notification_day", ""), "7");
    }
}

}  // namespace
}  // namespace sv
