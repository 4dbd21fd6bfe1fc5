/*
 * Sets up the return notifications at start-up and reports the one the game was opened from.
 * InitNotf_Android waits for the kit, cancels everything, schedules from the current local time,
 * then logs the click. NotificationService calls the scheduling step again with its own time. The
 * clock sits in one shared slot that SetClock replaces.
 */
#include "game/services/notifications/CustomNotifications.h"

#include <string>

#include "game/services/frontends/ServicesKit.h"
#include "platform/sdk/ILocalNotifications.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/IClock.h"

namespace sv {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Built on first use, so a clock is there even before SetClock is called.
std::shared_ptr<const IClock>& ClockSlot() {
    static std::shared_ptr<const IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

// Entry i belongs with kDays[i] and NotfMessageStrings[i]; entry 3 is the 30-day one.
const std::array<const char*, 4> CustomNotifications::NotfTitleStrings{
    "\u2694 Commander, your army is ready! \u2694",
    "\U0001F6E1 Enemy is advancing towards your base! \U0001F6E1",
    "\U0001F6E1 Enemy is retreating their army! \U0001F6E1",
    "We missed you! \U0001F600",
};

const std::array<const char*, 4> CustomNotifications::NotfMessageStrings{
    "Your troops are waiting for you \u2694",
    "Prepare the defences \U0001F6E1",
    "Take the advantage \u2694",
    "Isn't it the perfect time for a little more?",
};

Task<> CustomNotifications::InitNotf_Android() {
    // Scheduling before this wait ends would lose the notifications to the kit's own cancel.
    co_await ServicesKit::AwaitKitNotifications();
    ILocalNotifications& notifications = Sdk::notifications();
    // Also takes away the kit's four and whatever earlier runs left.
    notifications.CancelAll();
    ScheduleReturnNotifications(notifications, clock().LocalNowSeconds());
    TrackNotificationClick_Android();
}

void CustomNotifications::ScheduleReturnNotifications(ILocalNotifications& notifications,
                                                      std::int64_t localNow) {
    notifications.RegisterChannel(NotificationChannel::Default(kChannelId));
    for (std::size_t i = 0; i < kDays.size(); ++i) {
        LocalNotification notification;
        notification.title = NotfTitleStrings[i];
        notification.text = NotfMessageStrings[i];
        // For kDays[i] = 3 this is localNow + 259200 seconds.
        notification.fireTime = localNow + kDays[i] * kSecondsPerDay;
        // This text is what a click reports as notification_day.
        notification.intentData = std::to_string(kDays[i]);
        notifications.Send(kChannelId, notification);
    }
}

void CustomNotifications::TrackNotificationClick_Android() {
    if (const auto intent = Sdk::notifications().OpeningIntent()) {
        ServicesKit::LogEvent("notification_clicked", AnalyticsParams{{"notification_day", *intent}});
    }
}

void CustomNotifications::SetClock(std::shared_ptr<const IClock> clock) {
    // Null puts back a system clock, so clock() can dereference the slot without a test.
    ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

const IClock& CustomNotifications::clock() {
    return *ClockSlot();
}

}  // namespace sv
