/*
 * Runs the kit's notification start-up on a local notification service and a clock that the test
 * moves. MnNotification::Init cancels what an earlier run left, sets up the channel and schedules
 * four reminders, with one message at its start and one when it is done; a call made meanwhile
 * ends with that same run. A tapped reminder is reported by the start-up of the next process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/notifications/MnNotification.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

// The kit's notification start-up over the device's notifications, which live in the
// preferences the fixture keeps across restarts.
class MnNotificationTest : public testing::KitFixture {
protected:
    static constexpr std::int64_t kDay = 24 * 60 * 60;

    void SetUp() override {
        KitFixture::SetUp();
        Device();
    }

    void Device() {
        notifications = std::make_shared<LocalNotificationsSdk>(prefs, clock);
        Sdk::SetNotifications(notifications);
    }

    // The new process gets a new service object, so a tap made before reaches it only through the
    // preferences.
    void Boot() {
        FreshProcess();
        Device();
    }

    // Steps frames until the task ends; the frames it took, or -1 after `limit`.
    int FramesUntilDone(const Task<>& task, int limit = 120) {
        for (int frame = 1; frame <= limit; ++frame) {
            // The frame comes before the check, so a task that is already complete gives 1, not 0,
            // and any result above 0 means it ended.
            Frame();
            if (task.IsCompleted()) {
                return frame;
            }
        }
        return -1;
    }

    std::size_t Count(const char* type) const { return plugin->OfType(type).size(); }

    std::shared_ptr<LocalNotificationsSdk> notifications;
};

TEST_F(MnNotificationTest, TheGamesCallInTheKitsWaitDoesTheStartUpAndEachEventGoesOnce) {
    notifications->Initialize();
    // The leftover sits on another channel than the one the start-up uses, so its absence later
    // shows that the cancelling is not limited to the kit's channel.
    notifications->RegisterChannel({.id = "stormvale_notifications"});
    notifications->Send("stormvale_notifications", {.title = "left from an earlier run"});

    test::RunKitStartStages();  // the kit's own Init(40) waits from here
    const Task<> game = MnNotification::Init(0);
    ASSERT_GT(FramesUntilDone(game), 0);
    // The kit's own call falls due within these frames; it must neither schedule again nor repeat
    // the two messages.
    Engine::StepFrames(80);  // well past the kit's wait

    EXPECT_EQ(Count("notification_init_start"), 1u);
    EXPECT_EQ(Count("notification_init_done"), 1u);
    const std::vector<ScheduledNotification> scheduled = notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), 4u) << "the earlier run's notification is cancelled";
    const std::int64_t now = clock->LocalNowSeconds();
    const int days[] = {1, 3, 7, 30};
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        EXPECT_EQ(scheduled[i].channelId, "vantrell_notifications");
        // Day 3, for example, fires at now + 259200 seconds and carries "3" as its intentData.
        EXPECT_EQ(scheduled[i].notification.fireTime, now + days[i] * kDay);
        EXPECT_EQ(scheduled[i].notification.intentData, std::to_string(days[i]));
        EXPECT_EQ(scheduled[i].notification.title, "We missed you!");
    }
    const auto channel = notifications->FindChannel("vantrell_notifications");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->name, "Default Channel");
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, 3);
}

// A caller that comes while the start-up runs must not schedule before its cancel-all.
TEST_F(MnNotificationTest, ALaterCallEndsWithTheStartUpInProgress) {
    StartKit();
    const Task<> first = MnNotification::Init(0);
    Frame();
    const Task<> later = MnNotification::Init(0);
    EXPECT_FALSE(later.IsCompleted());
    while (!first.IsCompleted()) {
        Frame();
        // Compared after each frame, so the later call can end neither before the first nor a
        // frame behind it.
        EXPECT_EQ(later.IsCompleted(), first.IsCompleted());
    }
    EXPECT_TRUE(later.IsCompleted());
    Frame();
    EXPECT_EQ(Count("notification_init_done"), 1u);
}

TEST_F(MnNotificationTest, ALaunchFromTheThreeDayNotificationReportsItsDay) {
    StartKit();
    ASSERT_GT(FramesUntilDone(MnNotification::Init(0)), 0);
    EXPECT_EQ(Count("notification_clicked"), 0u);
    clock->AdvanceSeconds(3 * kDay);
    notifications->ShowDue();
    const auto shown = notifications->Shown();
    // Three days on, the reminders of day 1 and day 3 are due and those of 7 and 30 are not, so
    // shown[1] is the one of day 3.
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(notifications->Tap(shown[1].id));

    Boot();
    StartKit();
    ASSERT_GT(FramesUntilDone(MnNotification::Init(0)), 0);
    Frame();
    const auto clicked = plugin->OfType("notification_clicked");
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(clicked[0]).value("notification_day", ""), "3");
}

TEST_F(MnNotificationTest, TheKitStartsItselfOnlyWhenItsSettingsSaySo) {
    for (const bool initNotification : {true, false}) {
        SCOPED_TRACE(initNotification);
        settings.initNotification = initNotification;
        Boot();
        StartKit();
        Engine::StepFrames(60);
        EXPECT_EQ(MnNotification::hasInit(), initNotification);
        EXPECT_EQ(Count("notification_init_done"), initNotification ? 1u : 0u);
        // Messages gathered in the first pass would otherwise spoil the count of 0 that the second
        // pass expects.
        plugin->Clear();
    }
}

}  // namespace
}  // namespace sv
