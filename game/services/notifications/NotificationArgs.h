#pragma once

#include <cstdint>
#include <string>

namespace sv {

// One notification for SetNotificationCommand.
struct NotificationArgs {
    std::string Title;
    std::string Message;
    std::int64_t Time = 0;  // local seconds since 1970-01-01 00:00
};

}  // namespace sv
