#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "game/services/notifications/NotificationArgs.h"

namespace sv {

// Sends one daily repeating notification on the generic channel. No signal runs it.
class SetNotificationCommand : public MVCCommand<NotificationArgs> {
public:
    void Execute(std::shared_ptr<NotificationArgs> args) override;
};

}  // namespace sv
