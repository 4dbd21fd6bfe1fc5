/*
 * Builds one notification from the args and sends it on the generic channel; null args send
 * nothing.
 */
#include "game/services/notifications/SetNotificationCommand.h"

#include "game/services/notifications/CustomNotifications.h"
#include "platform/sdk/ILocalNotifications.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void SetNotificationCommand::Execute(std::shared_ptr<NotificationArgs> args) {
    if (!args) {
        return;
    }
    LocalNotification notification;
    notification.title = args->Title;
    notification.text = args->Message;
    // Passed on unchanged, so args->Time has to be in local seconds already.
    notification.fireTime = args->Time;
    notification.repeatSeconds = 24 * 60 * 60;
    Sdk::notifications().Send(CustomNotifications::kChannelId, notification);
}

}  // namespace sv
