#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sv {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 3 default, 4 high
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableVibration = false;
    bool enableLights = false;
    bool lockScreenPublic = false;  // else private

    // A plain channel of default importance with every flag off, as apps name their first.
    static NotificationChannel Default(std::string id) {
        NotificationChannel channel;
        channel.id = std::move(id);
        channel.name = "Default Channel";
        channel.description = "Generic notifications";
        return channel;
    }
};

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedDontAskAgain };

// An asynchronous permission request: pending until `finished`.
struct PermissionRequest {
    bool finished = false;
    NotificationPermission status = NotificationPermission::NotRequested;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;  // local seconds since 1970-01-01 00:00
    std::string intentData;
    int number = 0;  // badge count
    std::string group;
    std::int64_t repeatSeconds = 0;  // 0: once
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

// The device's local notifications.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::optional<NotificationChannel> FindChannel(const std::string& id) const = 0;

    virtual NotificationPermission Permission() const = 0;
    // Answers later; the request reads pending meanwhile.
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;

    // The id the package chose, or -1 when the channel is not registered.
    virtual int Send(const std::string& channelId, const LocalNotification& notification) = 0;
    // With an explicit id: replaces a notification of that id. False for an unknown channel.
    virtual bool SendWithId(int id, const std::string& channelId,
                            const LocalNotification& notification) = 0;
    // Every scheduled and shown notification of the application.
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
    // The intent data of the notification that opened the application, if one did.
    virtual std::optional<std::string> OpeningIntent() const = 0;
};

}  // namespace sv
