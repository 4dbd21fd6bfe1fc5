#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ILocalNotifications.h"

namespace sv {

class IClock;
class IPlayerPrefs;

// Notifications on this machine: the channels, the permission and the schedule live in the
// device preferences, so they survive a restart. Due ones are shown as log lines once the
// injected clock reaches them; a person (or a test) may then tap one, which makes its intent
// the opening intent of the next start. Asked to, it keeps a record a run can be checked
// against: one JSON line per notification scheduled, shown or tapped and per cancel-all, with
// the frame, in "notifications.jsonl" of the data folder.
class LocalNotificationsSdk : public ILocalNotifications {
public:
    static constexpr const char* kStateKey = "local_notifications";
    static constexpr const char* kFileName = "notifications.jsonl";
    struct Options {
        double pollSeconds = 1.0;  // how often due notifications are looked for
        double permissionSeconds = 0.5;
        // A device that lets applications post until the person says no (before the
        // permission had to be asked for).
        bool grantedWithoutAsking = false;
        bool recordEvents = false;
    };

    LocalNotificationsSdk(std::shared_ptr<IPlayerPrefs> prefs, std::shared_ptr<IClock> clock);
    LocalNotificationsSdk(Options options, std::shared_ptr<IPlayerPrefs> prefs,
                          std::shared_ptr<IClock> clock);

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<NotificationChannel> FindChannel(const std::string& id) const override;

    NotificationPermission Permission() const override { return permission_; }
    std::shared_ptr<const PermissionRequest> RequestPermission() override;

    int Send(const std::string& channelId, const LocalNotification& notification) override;
    bool SendWithId(int id, const std::string& channelId,
                    const LocalNotification& notification) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
    std::optional<std::string> OpeningIntent() const override { return openingIntent_; }

    // Shows what is due on the clock now (also polled by itself on the main loop).
    void ShowDue();
    const std::vector<ScheduledNotification>& Shown() const { return shown_; }
    // A person taps a shown notification; false when none of that id is shown.
    bool Tap(int id);
    // The same for the shown notification that carries this intent (the latest shown).
    bool TapIntent(const std::string& intentData);
    // The answer the next permission request gets (Allowed unless scripted).
    void ScriptPermissionAnswer(NotificationPermission answer) { permissionAnswer_ = answer; }
    // The person answers in the device's settings, outside any request.
    void SetPermission(NotificationPermission permission) {
        permission_ = permission;
        Save();
    }

private:
    std::weak_ptr<const void> owner() const { return lifetime_; }
    void Insert(ScheduledNotification entry);
    void Record(const char* event, const ScheduledNotification* entry) const;
    void PollLater();
    void Load();
    void Save() const;

    Options options_;
    std::shared_ptr<IPlayerPrefs> prefs_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    bool initialized_ = false;
    std::map<std::string, NotificationChannel> channels_;
    NotificationPermission permission_ = NotificationPermission::NotRequested;
    NotificationPermission permissionAnswer_ = NotificationPermission::Allowed;
    std::vector<ScheduledNotification> scheduled_;  // by fire time, then id
    std::vector<ScheduledNotification> shown_;
    int nextId_ = 1;
    std::optional<std::string> openingIntent_;
    std::optional<std::string> nextOpeningIntent_;
};

}  // namespace sv
