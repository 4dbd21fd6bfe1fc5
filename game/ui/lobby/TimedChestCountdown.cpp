#include "game/ui/lobby/TimedChestCountdown.h"

#include <chrono>
#include <cstdint>

#include <fmt/format.h>

#include "platform/engine/Time.h"

namespace sv {
namespace {

std::string FromSeconds(std::int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string TimedChestCountdown::Text(DateTime unlock, DateTime now) {
    return FromSeconds(std::chrono::duration_cast<std::chrono::seconds>(unlock - now).count());
}

std::string TimedChestCountdown::Text(int minutes) {
    return FromSeconds(std::int64_t{minutes} * 60);
}

int TimedChestCountdown::GameSecond() {
    return static_cast<int>(Time::timeAsDouble());
}

}  // namespace sv
