#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/tasks/Task.h"

namespace sv {

class IClock;
class ILocalNotifications;

// The game's return notifications: once the kit's own notification start-up is over, four
// notifications 1, 3, 7 and 30 days ahead on "stormvale_notifications"; and the report of the
// notification the game was opened from. Started by the bootstrap once the code is loaded.
class CustomNotifications {
public:
    static constexpr const char* kChannelId = "stormvale_notifications";
    static constexpr std::array<int, 4> kDays{1, 3, 7, 30};
    static const std::array<const char*, 4> NotfTitleStrings;
    static const std::array<const char*, 4> NotfMessageStrings;

    static Task<> InitNotf_Android();
    static void TrackNotificationClick_Android();
    // Registers the channel and sends the four, each `kDays` days after `localNow`.
    static void ScheduleReturnNotifications(ILocalNotifications& notifications,
                                            std::int64_t localNow);

    // The clock the fire times are read from (the bootstrap hands in the run's).
    static void SetClock(std::shared_ptr<const IClock> clock);
    static const IClock& clock();
};

}  // namespace sv
