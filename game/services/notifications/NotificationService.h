#pragma once

#include <memory>
#include <vector>

#include "game/data/models/IGlobalModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/services/notifications/GameNotification.h"
#include "platform/engine/Behaviour.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/sdk/ILocalNotifications.h"
#include "platform/store/IClock.h"

namespace sv {

// Schedules the local notifications while the player is away: at every focus loss one
// chest-ready notification per locked chest slot, at its unlock time, and the four return
// notifications from now; every focus gain cancels them all. Placed in the UI scene, whose
// root injects it.
class NotificationService : public Behaviour, public Injectable {
public:
    static constexpr const char* CHANNEL_ID = "stormvale_channel";
    static constexpr const char* CHANNEL_NAME = "Stormvale";
    static constexpr const char* CHANNEL_DESCRIPTION = "Stormvale Notification Channel";
    // A chest's notification id is this plus its slot, so the next pass replaces it.
    static constexpr int kChestIdBase = 100000;

    NotificationService();
    NotificationService(const NotificationService& other)
        : Behaviour(other), Injectable(other), channel(other.channel),
          _debugNotifications(other._debugNotifications) {}

    Inject<IGlobalModel> globalModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IClock> clock{this};

    const NotificationChannel channel;
    // Set in the template: the n-th pending notification fires n minutes after scheduling.
    bool _debugNotifications = false;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    void ClearAllNotifications();
    void SetAllLocalNotifications();
    void SetChestNotification();
    void ScheduleNotifications();
    bool AddNotification(const std::shared_ptr<GameNotification>& notification);

    const std::vector<std::shared_ptr<GameNotification>>& pending() const {
        return _notifications;
    }

private:
    std::int64_t LocalNow() const;

    std::vector<std::shared_ptr<GameNotification>> _notifications;
};

}  // namespace sv
