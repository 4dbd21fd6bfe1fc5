/*
 * Drives the notifications SDK through its schedule, channels, permission and taps, and checks
 * what is still there after a restart. A restart is a second Open() on the fixture's preferences,
 * which hold the state between instances. Due times follow the fake clock, which a test moves by
 * hand, while Run lets frames pass so that delayed work can finish. Log captures stand before the
 * step whose messages they check.
 */
#include "platform/sdk/LocalNotificationsSdk.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv {
namespace {

// In seconds, the unit of fireTime.
constexpr std::int64_t kNow = 1'800'000'000;

class LocalNotificationsTest : public test::SdkFixture {
protected:
    // Each call builds a new instance over the same prefs and clock, so whatever a later instance
    // knows has come through the preferences.
    std::shared_ptr<LocalNotificationsSdk> Open() {
        auto sdk = std::make_shared<LocalNotificationsSdk>(prefs, clock);
        sdk->Initialize();
        return sdk;
    }

    static NotificationChannel Channel(const char* id) {
        NotificationChannel channel;
        channel.id = id;
        channel.name = "Stormvale";
        channel.importance = 4;
        channel.canShowBadge = true;
        return channel;
    }
    static LocalNotification At(std::int64_t fireTime, const char* title, const char* intent = "") {
        LocalNotification n;
        n.title = title;
        n.text = "Your chest is ready to be claimed!";
        n.fireTime = fireTime;
        n.intentData = intent;
        // Set to something definite so that the restart test can read it back.
        n.number = 1;
        return n;
    }

    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    // The clock counts milliseconds, hence the factor of 1000 against the fire times in seconds.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kNow * 1000);
};

// Three notifications are sent out of time order and get the ids 1, 2 and 40. After the restart
// they are listed by fire time: 40 at +60, 2 at +3600, 1 at +7200.
TEST_F(LocalNotificationsTest, TheScheduleChannelsAndPermissionSurviveARestart) {
    {
        auto sdk = Open();
        sdk->RegisterChannel(Channel("stormvale_channel"));
        auto request = sdk->RequestPermission();
        // The permission answer arrives in a later frame; without these frames there would be no
        // decision to store.
        Run(1.0);
        ASSERT_TRUE(request->finished);
        EXPECT_EQ(sdk->Send("stormvale_channel", At(kNow + 7200, "Later")), 1);
        EXPECT_EQ(sdk->Send("stormvale_channel", At(kNow + 3600, "Sooner")), 2);
        EXPECT_TRUE(sdk->SendWithId(40, "stormvale_channel", At(kNow + 60, "Explicit")));
    }
    auto restarted = Open();
    EXPECT_EQ(restarted->Permission(), NotificationPermission::Allowed);
    ASSERT_TRUE(restarted->FindChannel("stormvale_channel"));
    EXPECT_EQ(restarted->FindChannel("stormvale_channel")->importance, 4);
    const auto scheduled = restarted->Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].id, 40);
    EXPECT_EQ(scheduled[1].notification.title, "Sooner");
    EXPECT_EQ(scheduled[2].notification.fireTime, kNow + 7200);
    EXPECT_EQ(scheduled[2].notification.number, 1);
    // Ids the package chooses go on after the highest one in use.
    EXPECT_EQ(restarted->Send("stormvale_channel", At(kNow + 10, "Next")), 41);
}

// An unknown channel is refused with -1 from Send and false from SendWithId. The single entry
// counted further down also shows that neither refused message was kept.
TEST_F(LocalNotificationsTest, SendingNeedsARegisteredChannelAndAnIdReplacesItsNotification) {
    auto sdk = Open();
    EXPECT_EQ(sdk->Send("stormvale_notifications", At(kNow + 10, "Lost")), -1);
    EXPECT_FALSE(sdk->SendWithId(5, "stormvale_notifications", At(kNow + 10, "Lost")));
    sdk->RegisterChannel(Channel("stormvale_channel"));
    sdk->SendWithId(5, "stormvale_channel", At(kNow + 10, "First"));
    sdk->SendWithId(5, "stormvale_channel", At(kNow + 20, "Second"));
    ASSERT_EQ(sdk->Scheduled().size(), 1u);
    EXPECT_EQ(sdk->Scheduled()[0].notification.title, "Second");
    sdk->CancelAll();
    EXPECT_TRUE(sdk->Scheduled().empty());
    // A fresh instance reads the stored state, so this shows that CancelAll cleared the saved
    // schedule as well as the one in memory.
    EXPECT_TRUE(Open()->Scheduled().empty());
}

TEST_F(LocalNotificationsTest, DueNotificationsAreShownOnTheInjectedClock) {
    auto sdk = Open();
    sdk->RegisterChannel(Channel("stormvale_channel"));
    sdk->Send("stormvale_channel", At(kNow + 7200, "Chest"));
    LocalNotification daily = At(kNow + 60, "Daily");
    // One day. Once shown at +60 the notification is not dropped but moves on to 60 + 86400 =
    // 86460, which puts it behind the chest at +7200.
    daily.repeatSeconds = 86400;
    sdk->Send("stormvale_channel", daily);
    LogCapture log;
    Run(3.0);
    EXPECT_FALSE(log->Contains("Notification shown"));
    clock->AdvanceSeconds(3600);  // the game's clock, not the frames, decides
    Run(1.5);
    EXPECT_EQ(log->Count("Notification shown"), 1u);
    EXPECT_TRUE(log->Contains("[stormvale_channel] Daily"));
    ASSERT_EQ(sdk->Scheduled().size(), 2u);
    EXPECT_EQ(sdk->Scheduled()[0].notification.title, "Chest");
    EXPECT_EQ(sdk->Scheduled()[1].notification.fireTime, kNow + 60 + 86400);
    // Two advances of 3600 bring the clock to the chest's offset of 7200. The daily one is not due
    // again, so the total rises by just one.
    clock->AdvanceSeconds(3600);
    Run(1.5);
    EXPECT_EQ(log->Count("Notification shown"), 2u);
    EXPECT_EQ(sdk->Shown().size(), 2u);
}

TEST_F(LocalNotificationsTest, TappingAShownNotificationOpensTheNextStartWithItsIntent) {
    {
        auto sdk = Open();
        sdk->RegisterChannel(Channel("stormvale_notifications"));
        const int id = sdk->Send("stormvale_notifications", At(kNow + 10, "Return", "7"));
        EXPECT_FALSE(sdk->Tap(id));  // not shown yet
        clock->AdvanceSeconds(20);
        // Shows what is due directly, with no frames run in between.
        sdk->ShowDue();
        EXPECT_TRUE(sdk->Tap(id));
        // The tap is meant for the next start, so the instance that received it reports no opening
        // intent.
        EXPECT_FALSE(sdk->OpeningIntent());
    }
    // Reading the intent uses up a start: this Open() gets "7" and the one after it finds nothing.
    EXPECT_EQ(Open()->OpeningIntent(), "7");
    EXPECT_FALSE(Open()->OpeningIntent());  // that start only
}

TEST_F(LocalNotificationsTest, ThePermissionRequestAnswersLater) {
    struct Case {
        NotificationPermission answer;
        NotificationPermission askedAgain;  // what a second request reads
        // Whether a repeated request is already finished when it returns. Allowed and
        // DeniedDontAskAgain are settled, so they answer at once; a plain Denied is asked again
        // and takes frames.
        bool secondIsImmediate;
    };
    const Case cases[] = {
        {NotificationPermission::Allowed, NotificationPermission::Allowed, true},
        {NotificationPermission::Denied, NotificationPermission::Denied, false},
        {NotificationPermission::DeniedDontAskAgain, NotificationPermission::DeniedDontAskAgain,
         true},
    };
    for (const Case& c : cases) {
        // The cases share one set of preferences; without this the previous answer would be
        // restored and NotRequested would not hold.
        prefs->DeleteAll();
        auto sdk = Open();
        EXPECT_EQ(sdk->Permission(), NotificationPermission::NotRequested);
        sdk->ScriptPermissionAnswer(c.answer);
        auto request = sdk->RequestPermission();
        EXPECT_FALSE(request->finished);
        Run(1.0);
        EXPECT_TRUE(request->finished);
        EXPECT_EQ(request->status, c.answer);
        EXPECT_EQ(sdk->Permission(), c.answer);
        EXPECT_EQ(sdk->RequestPermission()->finished, c.secondIsImmediate);
        Run(1.0);
        EXPECT_EQ(sdk->Permission(), c.askedAgain);
    }
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleStartsEmptyAndIsKept) {
    prefs->SetString(LocalNotificationsSdk::kStateKey, "{\"scheduled\": [trunc");
    // Capturing starts before Open(), since the error is logged while the stored state is being
    // read.
    LogCapture log;
    auto sdk = Open();
    EXPECT_TRUE(sdk->Scheduled().empty());
    EXPECT_TRUE(log->Contains(LogType::Error, "unreadable"));
    // The broken text must stay as it was: opening alone may not overwrite it with an empty
    // schedule.
    EXPECT_EQ(prefs->GetString(LocalNotificationsSdk::kStateKey), "{\"scheduled\": [trunc");
}

}  // namespace
}  // namespace sv
