/*
 * Schedules the kit's return reminders once per run. The after-scene-load hook launches Init
 * without waiting for it; Init sits out its frame delay, then starts StartUp or joins the one
 * already started, through the shared hasInit_ and startUp_. StartUp clears old notifications,
 * reports the opening one and sends the new set, with analytics events marking its start and end.
 */
#include "kit/notifications/MnNotification.h"

#include <array>
#include <string>

#include "kit/analytics/Analytics.h"
#include "kit/core/ExtTask.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "kit/core/VantrellSettings.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/ILocalNotifications.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

constexpr std::array<int, 4> kDays{1, 3, 7, 30};
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// With no settings asset the built-in defaults apply, so initNotification is true and the
// reminders are still scheduled with the default texts.
const VantrellSettings& Settings() {
    static const VantrellSettings defaults;
    const VantrellSettings* settings = VantrellSettings::ins();
    return settings != nullptr ? *settings : defaults;
}

}  // namespace

void MnNotification::Register() {
    VantrellApp::InitAfterSceneLoad().Register(true, &MnNotification::InitAfterSceneLoad,
                                               ViewCore::ConstClient, 10, false);
}

Task<> MnNotification::InitAfterSceneLoad(KitObject) {
    if (Settings().initNotification) {
        Init(40).Forget();
    }
    return ExtTask::WaitInstant();
}

Task<> MnNotification::Init(int delayFrames) {
    co_await ExtTask::WaitFrames(delayFrames);
    // Tested after the wait, so of two overlapping calls the one with the shorter delay starts the
    // work.
    if (!hasInit_) {
        hasInit_ = true;
        startUp_ = StartUp();
    }
    // The local copy keeps the awaited task in this coroutine even if Reset replaces startUp_
    // meanwhile.
    const Task<> running = startUp_;
    co_await running;
}

Task<> MnNotification::StartUp() {
    Debug::Log("MnNotification:Init");
    Analytics::LogEvent("notification_init_start");
    co_await ExtTask::WaitFrames(2);
    ILocalNotifications& notifications = Sdk::notifications();
    notifications.Initialize();
    // Must come before the Send loop, or it would wipe the new reminders too.
    notifications.CancelAll();
    if (const auto intent = notifications.OpeningIntent()) {
        Analytics::LogEvent("notification_clicked", AnalyticsParams{{"notification_day", *intent}});
    }
    notifications.RegisterChannel(NotificationChannel::Default(kChannelId));
    const VantrellSettings& settings = Settings();
    const std::int64_t now = KitServices::clock().LocalNowSeconds();
    for (const int day : kDays) {
        LocalNotification notification;
        notification.title = settings.NotificationTitle;
        notification.text = settings.NotificationMessage;
        // Day 3 fires at now + 3 * 86400 = now + 259200 seconds, and its intent data is "3".
        notification.fireTime = now + day * kSecondsPerDay;
        notification.intentData = std::to_string(day);
        notifications.Send(kChannelId, notification);
    }
    co_await ExtTask::WaitFrames(2);
    Analytics::LogEvent("notification_init_done");
    co_await Async::NextFrame();
}

void MnNotification::Reset() {
    hasInit_ = false;
    startUp_ = Task<>();
}

}  // namespace sv
