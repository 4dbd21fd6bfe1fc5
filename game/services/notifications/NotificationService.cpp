/*
 * Turns focus changes into notifications. On focus loss the chest slots are walked into the
 * _notifications list, that list is sent to the platform layer, and the return notifications
 * follow; on focus gain both the list and the platform's notifications are cleared. The list is
 * rebuilt from the models at each pass, so it carries nothing over from one absence to the next.
 */
#include "game/services/notifications/NotificationService.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/services/notifications/CustomNotifications.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

NotificationChannel ChestChannel() {
    NotificationChannel channel;
    channel.id = NotificationService::CHANNEL_ID;
    channel.name = NotificationService::CHANNEL_NAME;
    channel.description = NotificationService::CHANNEL_DESCRIPTION;
    channel.importance = 4;
    channel.canBypassDnd = true;
    channel.canShowBadge = true;
    channel.enableVibration = true;
    channel.enableLights = false;
    channel.lockScreenPublic = true;
    return channel;
}

// A slot counts as empty when it is absent or holds a chest of type None; the absent case has to
// be caught before UnlockTime is read.
bool IsEmpty(const std::optional<TimedChestStorage>& slot) {
    return !slot || slot->Type == TimedChestType::None;
}

}  // namespace

NotificationService::NotificationService() : channel(ChestChannel()) {}

void NotificationService::Awake() {
    ILocalNotifications& notifications = Sdk::notifications();
    notifications.Initialize();
    notifications.RegisterChannel(channel);
    // This also cancels return notifications that InitNotf_Android has already sent; a later focus
    // loss sends them again if permission and setting allow.
    notifications.CancelAll();
}

void NotificationService::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        ClearAllNotifications();
        return;
    }
    if (!playerModel.get()) {
        return;  // not injected yet: the UI context has not started
    }
    // Both the system's permission and the player's setting are needed; if one is missing, the
    // return notifications are not scheduled either.
    if (Sdk::notifications().Permission() == NotificationPermission::Allowed &&
        playerModel->NotificationsEnabled()) {
        SetAllLocalNotifications();
    }
}

void NotificationService::ClearAllNotifications() {
    _notifications.clear();
    Sdk::notifications().CancelAll();
}

// The return notifications go again too: the cancel-all of the last focus gain took them,
// and a player who has left is the one they are for.
void NotificationService::SetAllLocalNotifications() {
    // Clearing has to come first: later it would cancel what the next calls send, and without it
    // the list would still hold the previous pass's chests.
    ClearAllNotifications();
    SetChestNotification();
    ScheduleNotifications();
    CustomNotifications::ScheduleReturnNotifications(Sdk::notifications(), LocalNow());
}

void NotificationService::SetChestNotification() {
    if (!globalModel->ChestNotifications()) {
        return;
    }
    const std::int64_t now = LocalNow();
    const TimedChestSlots& slots = globalModel->ChestStorage();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (IsEmpty(slots[i])) {
            continue;
        }
        // Seconds still to wait: UnlockTime 9000 at now 5400 leaves 3600, which
        // ScheduleNotifications adds to the time it reads itself.
        const std::int64_t left = slots[i]->UnlockTime - now;
        if (left <= 0) {
            return;  // a ready chest ends the walk
        }
        auto notification = std::make_shared<GameNotification>();
        notification->Title = "Stormvale!";
        notification->Subtitle = "Your chest is ready to be claimed!";
        notification->NotificationTime = static_cast<double>(left);
        notification->SlotIndex = static_cast<int>(i);
        AddNotification(notification);
    }
}

bool NotificationService::AddNotification(const std::shared_ptr<GameNotification>& notification) {
    Debug::Log("Starting adding notification " + notification->Title);
    // Compares pointers, not contents, so it refuses only the same object twice; two objects with
    // equal text both go in.
    if (std::find(_notifications.begin(), _notifications.end(), notification) !=
        _notifications.end()) {
        return false;
    }
    _notifications.push_back(notification);
    Debug::Log("Notification added " + notification->Title);
    return true;
}

void NotificationService::ScheduleNotifications() {
    ILocalNotifications& notifications = Sdk::notifications();
    const std::int64_t now = LocalNow();
    for (std::size_t n = 0; n < _notifications.size(); ++n) {
        const GameNotification& pending = *_notifications[n];
        // In debug mode the third entry (n = 2) waits 120 seconds, whatever its chest's unlock
        // time.
        const double delay =
            _debugNotifications ? static_cast<double>(n) * 60.0 : pending.NotificationTime;
        LocalNotification notification;
        notification.title = pending.Title;
        notification.text = pending.Subtitle;
        notification.fireTime = now + static_cast<std::int64_t>(delay);
        notification.number = 1;
        notification.group = CHANNEL_ID;
        const int id = kChestIdBase + pending.SlotIndex;
        Debug::Log(fmt::format("Sending notification with id {0}", id));
        notifications.SendWithId(id, CHANNEL_ID, notification);
    }
}

std::int64_t NotificationService::LocalNow() const {
    // Falls back to the clock of CustomNotifications while none is injected.
    return clock.get() ? clock->LocalNowSeconds() : CustomNotifications::clock().LocalNowSeconds();
}

}  // namespace sv
