/*
 * Registers the channel under the id that SetNotificationCommand and the return notifications send
 * on, which is why the id is taken from CustomNotifications.
 */
#include "game/services/notifications/AndroidNotificationRegisterCommand.h"

#include "game/services/notifications/CustomNotifications.h"
#include "platform/sdk/ILocalNotifications.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void AndroidNotificationRegisterCommand::Execute() {
    NotificationChannel channel;
    channel.id = CustomNotifications::kChannelId;
    channel.name = "Stormvale";
    channel.description = "Stormvale";
    channel.importance = 3;
    Sdk::notifications().RegisterChannel(channel);
}

}  // namespace sv
