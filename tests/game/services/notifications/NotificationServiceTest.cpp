/*
 * Drives the notification service through application focus changes and checks what ends up
 * scheduled on the device. A test fills the chest slots through the global model, sends a focus
 * loss or gain through Lifecycle, and reads the schedule back by channel: chests on one, return
 * reminders on the other. Service, notifications and expected values share one fake clock, so fire
 * times can be compared exactly. The notifications have to be handed to Sdk before the component
 * is added, because creating the component already cancels what is scheduled there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/models/GlobalModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/services/notifications/NotificationService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace sv::test {
namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;

// The service as the UI root places and injects it, over the device's notifications on a
// fixed clock two hours ahead of UTC.
class NotificationServiceTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Permission is granted from the start, so only the test that varies it has to set it.
        notifications = std::make_shared<LocalNotificationsSdk>(
            LocalNotificationsSdk::Options{.grantedWithoutAsking = true}, prefs, clock);
        Sdk::SetNotifications(notifications);
        binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(store));
        binder.Bind<IClock>().ToValue(std::shared_ptr<IClock>(clock));
        // Singletons, so the models fetched below are the same objects the service gets injected,
        // and what a test sets on them reaches the service.
        binder.Bind<IGlobalModel>().To<GlobalModel>().ToSingleton();
        binder.Bind<IPlayerModel>().To<PlayerModel>().ToSingleton();
        global = binder.GetInstance<IGlobalModel>();
        player = binder.GetInstance<IPlayerModel>();
        service = GameObject::Create("NotificationService")->AddComponent<NotificationService>();
        // Injection comes after AddComponent, so the work done on creation cannot count on the
        // injected models.
        binder.Inject(*service);
    }

    // Slots given as hours until unlock; nothing is an empty slot.
    void Slots(const std::vector<std::optional<int>>& hoursLeft) {
        TimedChestSlots slots;
        for (const auto& hours : hoursLeft) {
            if (hours) {
                // The unlock time is an absolute local time in seconds: 2 hours left gives Now() +
                // 7200, and 0 gives Now() itself, a chest that is already ready.
                slots.push_back(TimedChestStorage{TimedChestType::Common, Now() + *hours * kHour});
            } else {
                slots.push_back(std::nullopt);
            }
        }
        global->SetChestStorage(slots);
    }

    // Local seconds, not UTC. With the clock two hours ahead, a fire time computed from UTC would
    // miss the expected value by 7200 seconds.
    std::int64_t Now() const { return clock->LocalNowSeconds(); }

    // Keeps the order of the schedule, which the tests rely on when they compare by index.
    std::vector<ScheduledNotification> OnChannel(const char* channel) const {
        std::vector<ScheduledNotification> found;
        for (const auto& s : notifications->Scheduled()) {
            if (s.channelId == channel) {
                found.push_back(s);
            }
        }
        return found;
    }
    std::vector<std::int64_t> ChestFireTimes() const {
        std::vector<std::int64_t> times;
        for (const auto& s : OnChannel("stormvale_channel")) {
            times.push_back(s.notification.fireTime);
        }
        return times;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1'798'000'000'000, 2 * kHour);
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<LocalNotificationsSdk> notifications;
    InjectionBinder binder;
    std::shared_ptr<IGlobalModel> global;
    std::shared_ptr<IPlayerModel> player;
    // Not owned here; the component belongs to the game object made in SetUp.
    NotificationService* service = nullptr;
};

TEST_F(NotificationServiceTest, ItsChannelIsRegisteredAndEverythingCancelledWhenItIsCreated) {
    const auto channel = notifications->FindChannel("stormvale_channel");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->name, "Stormvale");
    EXPECT_EQ(channel->description, "Stormvale Notification Channel");
    EXPECT_EQ(channel->importance, 4);
    EXPECT_TRUE(channel->canBypassDnd);
    EXPECT_TRUE(channel->canShowBadge);
    EXPECT_TRUE(channel->enableVibration);
    EXPECT_FALSE(channel->enableLights);
    EXPECT_TRUE(channel->lockScreenPublic);

    // The second service is never injected, so cancelling the old notice has to work without any
    // model.
    notifications->Send("stormvale_channel", {.title = "old"});
    GameObject::Create("Second")->AddComponent<NotificationService>();
    EXPECT_TRUE(notifications->Scheduled().empty());
}

TEST_F(NotificationServiceTest, AFocusLossSchedulesEachLockedChestAtItsUnlockAndTheFourReturns) {
    // The empty first slot is passed over and does not end the walk; the other two fire at Now() +
    // 7200 and Now() + 18000.
    Slots({std::nullopt, 2, 5});
    Lifecycle::SendApplicationFocus(false);

    const auto chests = OnChannel("stormvale_channel");
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(ChestFireTimes(), (std::vector<std::int64_t>{Now() + 2 * kHour, Now() + 5 * kHour}));
    EXPECT_NE(chests[0].id, chests[1].id);
    for (const auto& chest : chests) {
        EXPECT_EQ(chest.notification.title, "Stormvale!");
        EXPECT_EQ(chest.notification.text, "Your chest is ready to be claimed!");
        EXPECT_EQ(chest.notification.number, 1);
        EXPECT_EQ(chest.notification.group, "stormvale_channel");
    }
    const auto returns = OnChannel("stormvale_notifications");
    ASSERT_EQ(returns.size(), 4u);
    const int days[] = {1, 3, 7, 30};
    for (std::size_t i = 0; i < returns.size(); ++i) {
        // The reminder for day 1 fires at Now() + 86400 and carries "1" as its intent data, the
        // one for day 30 carries "30".
        EXPECT_EQ(returns[i].notification.fireTime, Now() + days[i] * kDay);
        EXPECT_EQ(returns[i].notification.intentData, std::to_string(days[i]));
    }
    // Six notices are scheduled, but the service's pending list holds just the two chests.
    EXPECT_EQ(service->pending().size(), 2u);
}

TEST_F(NotificationServiceTest, AReadyChestEndsTheWalkAndASecondLossReplacesTheFirst) {
    // The chest with 0 hours left is ready and stops the walk, so the one at 2 hours gets no
    // notice, while the four returns do not depend on the slots.
    Slots({0, 2});
    Lifecycle::SendApplicationFocus(false);
    EXPECT_TRUE(ChestFireTimes().empty()) << "slots after a ready chest get nothing";
    EXPECT_EQ(OnChannel("stormvale_notifications").size(), 4u);

    Slots({std::nullopt, 2, 5});
    Lifecycle::SendApplicationFocus(false);
    clock->AdvanceSeconds(60);
    Lifecycle::SendApplicationFocus(false);
    // Now() has moved on by 60 seconds since the slots were set, so the unlock first written as
    // Now() + 7200 is now Now() + 7140.
    EXPECT_EQ(ChestFireTimes(), (std::vector<std::int64_t>{Now() + 2 * kHour - 60,
                                                           Now() + 5 * kHour - 60}))
        << "each chest once, at the same moment";
    EXPECT_EQ(OnChannel("stormvale_notifications").size(), 4u);
}

TEST_F(NotificationServiceTest, AFocusGainCancelsEverything) {
    Slots({2, 5, 7});
    Lifecycle::SendApplicationFocus(false);
    ASSERT_FALSE(notifications->Scheduled().empty());
    Lifecycle::SendApplicationFocus(true);
    EXPECT_TRUE(notifications->Scheduled().empty());
    // The service's own list has to empty together with the device's schedule.
    EXPECT_TRUE(service->pending().empty());
}

TEST_F(NotificationServiceTest, WithoutPermissionOrWithTheSettingOffNothingIsScheduled) {
    const struct {
        const char* name;
        NotificationPermission permission;
        bool notificationsEnabled;
        bool chestNotifications;
        // Expected counts for one locked chest. Opting out of chest notices silences that channel
        // alone; a missing permission or the general setting silences both.
        std::size_t chests;
        std::size_t returns;
    } cases[] = {
        {"allowed, on, opted in", NotificationPermission::Allowed, true, true, 1, 4},
        {"no permission", NotificationPermission::Denied, true, true, 0, 0},
        {"notifications off", NotificationPermission::Allowed, false, true, 0, 0},
        {"chest notices opted out", NotificationPermission::Allowed, true, false, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A focus gain first clears what the row before left scheduled, so the counts below belong
        // to this row alone.
        Lifecycle::SendApplicationFocus(true);
        notifications->SetPermission(c.permission);
        player->SetNotificationsEnabled(c.notificationsEnabled);
        global->SetChestNotifications(c.chestNotifications);
        Slots({3});
        Lifecycle::SendApplicationFocus(false);
        EXPECT_EQ(OnChannel("stormvale_channel").size(), c.chests);
        EXPECT_EQ(OnChannel("stormvale_notifications").size(), c.returns);
    }
}

TEST_F(NotificationServiceTest, DebugNotificationsFireAtOnceAndAMinuteApart) {
    service->_debugNotifications = true;
    Slots({2, 5});
    Lifecycle::SendApplicationFocus(false);
    // The 2 and 5 hours left are ignored: the first chest fires now and the second 60 seconds
    // later.
    EXPECT_EQ(ChestFireTimes(), (std::vector<std::int64_t>{Now(), Now() + 60}));
}

}  // namespace
}  // namespace sv::test
